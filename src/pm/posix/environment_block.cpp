/*
 * Cuts a block of NUL-terminated strings into separate copies without their NULs.
 */
#include "pm/posix/environment_block.h"

namespace pm::posix {

std::vector<std::string> EnvironmentStrings(const std::string& block) {
    std::vector<std::string> strings;
    std::size_t pos = 0;
    while (pos < block.size()) {
        // A last string without its NUL runs to the end of the block.
        const std::size_t end = std::min(block.find('\0', pos), block.size());
        std::string entry = block.substr(pos, end - pos);
        if (entry.empty() || entry[0] == '\x1A') break;
        strings.push_back(std::move(entry));
        pos = end + 1;
    }
    return strings;
}

}  // namespace pm::posix
