/*
 * Starts X client programs for tests and ties each to its window and its lifetime. The XClient
 * constructor spawns the program in a new process group, then runs Qt's events until the probe
 * finds a managed window with the child's process id. ended() polls without blocking and reaps the
 * child once; the destructor kills what still runs. Xterm and StubbornClient only choose the
 * command line and the extra environment.
 */
#include "x11/x11_clients.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "x11/x11_probe.h"

extern char** environ;

namespace pennant::test {

std::string UniqueTitle(const std::string& stem) {
    static std::atomic<int> counter{0};
    return "pennant-test-" + stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

XClient::XClient(XProbe& probe, const std::string& title, const std::vector<std::string>& argv,
                 const std::vector<std::string>& extraEnvironment)
    : title_(title) {
    // The extra entries go before the inherited ones, so a lookup that takes the first match sees
    // them even when this process has the same variable.
    std::vector<std::string> environment = extraEnvironment;
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> args, envs;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : environment) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's pid its group id, which is why kill(-pid_) reaches the child and
    // its children that stay in that group.
    posix_spawnattr_setpgroup(&attributes, 0);
    const int failed = posix_spawnp(&pid_, args[0], nullptr, &attributes, args.data(), envs.data());
    posix_spawnattr_destroy(&attributes);
    if (failed) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(failed);
        return;
    }
    // Its window is the managed one carrying its process id.
    const bool found = WaitUntil(
        [&] {
            for (const xcb_window_t w : probe.clientList()) {
                const auto pid = probe.longs(w, probe.ewmh._NET_WM_PID);
                if (!pid.empty() && pid_t(pid[0]) == pid_ && probe.wmState(w) == 1) {
                    window_ = w;
                    return true;
                }
            }
            return false;
        },
        std::chrono::seconds(15));
    if (!found) ADD_FAILURE() << argv[0] << " showed no window";
}

XClient::~XClient() {
    // Without the pid check, a failed start would turn -pid_ into 1, another process's id.
    if (pid_ <= 0 || ended()) return;
    kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
}

bool XClient::ended() {
    // A second waitpid on a reaped child fails, which would read here as still running.
    if (reaped_) return true;
    if (pid_ <= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    reaped_ = true;
    if (WIFSIGNALED(status)) endSignal_ = WTERMSIG(status);
    kill(-pid_, SIGKILL);  // what it started goes too
    return true;
}

bool XClient::waitEnded(std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return ended(); }, timeout);
}

Xterm::Xterm(XProbe& probe, const std::string& title)
    : XClient(probe, title, {"xterm", "-T", title, "-geometry", "40x8+60+120", "-e", "sleep", "600"}, {}) {}

namespace {
std::string ThisProgram() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink writes no terminating null, so the length bounds the string.
    return length > 0 ? std::string(path, std::size_t(length)) : "/proc/self/exe";
}
}  // namespace

StubbornClient::StubbornClient(XProbe& probe, const std::string& title, PingAnswer answer)
    : XClient(probe, title, {ThisProgram()},
              {std::string("PENNANT_X11_TEST_HELPER=") + (answer == PingAnswer::Answers ? "answers" : "ignores"),
               "PENNANT_X11_TEST_TITLE=" + title}) {}

}  // namespace pennant::test
