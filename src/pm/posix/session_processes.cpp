#include "pm/posix/session_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace pm::posix {

namespace {

// /proc/<pid>/stat reads "pid (name) state ppid pgrp session ...": the name
// may hold blanks and parentheses, so the fields are counted from its last ')'.
bool RunsInSession(const char* pid, pid_t session) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[512];
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0) return false;
    const std::string_view stat(text, std::size_t(got));
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos || nameEnd + 2 >= stat.size()) return false;
    const char state = stat[nameEnd + 2];
    if (state == 'Z' || state == 'X') return false;
    // state, ppid, pgrp, then the session.
    const char* field = text + nameEnd + 2;
    for (int skip = 0; skip < 3; ++skip) {
        field = static_cast<const char*>(std::memchr(field, ' ', std::size_t(text + got - field)));
        if (!field) return false;
        ++field;
    }
    return std::strtol(field, nullptr, 10) == long(session);
}

}  // namespace

bool AnySessionProcessRuns(pid_t session) {
    DIR* proc = opendir("/proc");
    if (!proc) return true;  // cannot tell: still running
    bool found = false;
    while (const dirent* entry = readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
        if (RunsInSession(entry->d_name, session)) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}

}  // namespace pm::posix
