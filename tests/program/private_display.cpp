/*
 * Runs an X server and window managers as child processes that end with the object. The
 * constructor starts the server and waits for the display number it picks; spawn() passes that
 * name on through DISPLAY, so window managers can only follow a server that came up. A failed
 * start throws nothing but leaves its reason in unavailable_.
 */
#include "private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace pennant::test {
namespace {

bool Executable(const char* path) { return access(path, X_OK) == 0; }

void End(pid_t pid, int sig) {
    // -1, left by a failed spawn or by killServer(), would make kill() signal every process the
    // test may signal, and 0 its own process group.
    if (pid <= 0) return;
    kill(pid, sig);
    waitpid(pid, nullptr, 0);
}

// Reads the display number the server writes on its -displayfd.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // The 10 seconds start anew for each byte. "9", "9", newline gives "99"; a timeout or an
        // end of file before the newline gives an empty string.
        if (poll(&ready, 1, 10000) <= 0) return {};
        char c = 0;
        if (read(fd, &c, 1) != 1) return {};
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    if (!Executable("/usr/bin/Xvfb") || !Executable("/usr/bin/openbox")) {
        unavailable_ = "needs Xvfb and openbox (packages xvfb, openbox)";
        return;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        unavailable_ = "no pipe for Xvfb's display number";
        return;
    }
    server_ =
        spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, pipeFds[1]);
    // Closed before reading: with this copy open, a server that dies early would show up only as a
    // timeout, not as end of file.
    close(pipeFds[1]);
    const std::string number = ReadDisplayNumber(pipeFds[0]);
    close(pipeFds[0]);
    if (server_ <= 0 || number.empty()) {
        unavailable_ = "the private Xvfb did not start";
        return;
    }
    name_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    // A replaced manager stays listed until here; not yet reaped, its pid cannot have passed to
    // another process.
    for (pid_t manager : managers_) End(manager, SIGKILL);
    End(server_, SIGTERM);
}

void PrivateDisplay::startWindowManager() {
    std::vector<std::string> argv = {"/usr/bin/openbox", "--sm-disable"};
    if (!managers_.empty()) argv.push_back("--replace");
    managers_.push_back(spawn(argv, -1));
}

void PrivateDisplay::stopWindowManager() {
    if (managers_.empty()) return;
    End(managers_.back(), SIGTERM);
    managers_.pop_back();
}

void PrivateDisplay::killServer() {
    End(server_, SIGKILL);
    // Keeps the destructor from signalling a pid that is already reaped.
    server_ = -1;
}

// With the test's environment and this display; quiet, as their chatter is
// not the test's. `displayFd` becomes fd 3.
pid_t PrivateDisplay::spawn(const std::vector<std::string>& argv, int displayFd) {
    std::vector<std::string> env = {"DISPLAY=" + name_};
    // The system's data folders, whatever a test set for its own programs
    // (installed_entries.h): openbox ends at once without its theme.
    const auto kept = [](const char* entry) {
        for (const char* name : {"DISPLAY=", "XDG_DATA_DIRS=", "XDG_DATA_HOME=", "XDG_CONFIG_DIRS="})
            if (std::strncmp(entry, name, std::strlen(name)) == 0) return false;
        return true;
    };
    for (char** e = environ; *e; ++e) {
        if (kept(*e)) env.emplace_back(*e);
    }
    // These point into the strings of argv and env, so neither may change before posix_spawn
    // returns.
    std::vector<char*> args, envs;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The copy made by dup2 lacks close-on-exec, so fd 3 outlives the exec while the pipe's own
    // ends close.
    if (displayFd >= 0) posix_spawn_file_actions_adddup2(&actions, displayFd, 3);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envs.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace pennant::test
