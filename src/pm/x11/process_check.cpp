/*
 * Decides whether a process may be ended and sends it the signals; the caller must ask
 * MayEndProcess before EndProcess, which checks nothing itself.
 */
#include "pm/x11/process_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>

namespace pm::x11 {

std::string HostName() {
    // The spare zero byte ends the name even if gethostname cuts it short.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

bool MayEndProcess(std::uint32_t pid, const std::string& clientMachine) {
    // Above INT_MAX the pid would turn negative, and kill would signal a process group.
    if (pid <= 1 || pid > std::uint32_t(INT_MAX) || pid_t(pid) == getpid()) return false;
    const std::string host = HostName();
    if (host.empty() || clientMachine != host) return false;
    struct stat info {};
    const std::string proc = "/proc/" + std::to_string(pid);
    if (stat(proc.c_str(), &info) != 0) return false;
    return info.st_uid == getuid();
}

bool EndProcess(std::uint32_t pid) {
    if (kill(pid_t(pid), SIGTERM) != 0) return false;
    kill(pid_t(pid), SIGCONT);
    return true;
}

}  // namespace pm::x11
