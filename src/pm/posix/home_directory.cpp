/*
 * Treats an empty HOME as unset and then asks for the entry of the real user id.
 */
#include "pm/posix/home_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace pm::posix {

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace pm::posix
