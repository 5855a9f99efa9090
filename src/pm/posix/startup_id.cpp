/*
 * Joins process, host, program and launch number into one id, passing host and program through
 * Word so that their own hyphens cannot be mistaken for separators.
 */
#include "pm/posix/startup_id.h"

#include <unistd.h>

#include <cctype>

namespace pm::posix {

namespace {

// The id is a space-free ASCII word.
std::string Word(const std::string& text) {
    std::string word;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // "/usr/bin/vi" becomes "_usr_bin_vi"; a two-byte UTF-8 character becomes two underscores.
        word += (u < 0x80 && std::isalnum(u)) || c == '.' || c == '_' ? c : '_';
    }
    return word;
}

}  // namespace

std::string NewStartupId(const std::string& program, std::uint32_t userTime, unsigned launch) {
    char host[256] = "localhost";
    gethostname(host, sizeof host - 1);
    std::string id =
        "pennant-" + std::to_string(getpid()) + "-" + Word(host) + "-" + Word(program) + "-" + std::to_string(launch);
    if (userTime != 0) id += "_TIME" + std::to_string(userTime);
    return id;
}

}  // namespace pm::posix
