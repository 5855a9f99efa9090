/*
 * Runs a child program with pipes on its standard input and output. Output is collected without
 * blocking and split into lines, which the waits then search, while commands are written to the
 * other pipe. The destructor kills whatever is still running, so a test may return at any point.
 */
#include "x11/tray_client_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "x11/x11_probe.h"

extern char** environ;

namespace pennant::test {

TrayClientProcess::TrayClientProcess(const std::vector<std::string>& argv, const std::string& busAddress) {
    int in[2], out[2];
    // Close-on-exec keeps the pipe ends out of the child; the copies made by dup2 below lose the
    // flag and stay open as its standard streams.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]), close(in[1]);
        return;
    }
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        // The lengths 25 and 16 include the equals sign. Inherited values are dropped so that the
        // ones appended below are the only ones.
        if (std::strncmp(*e, "DBUS_SESSION_BUS_ADDRESS=", 25) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*e);
    }
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + busAddress);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> args, env;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // These pointers refer into the strings, so environment must be complete by now; growing it
    // later could move them.
    for (const auto& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's pid its group id, which the destructor's kill(-pid_) relies on.
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(in[0]);
    // Unless the parent closes its copy of the write end, reading would never reach end of file.
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
    // Lets readOutput return when the pipe is empty instead of stalling the caller's event loop.
    fcntl(output_, F_SETFL, O_NONBLOCK);
}

TrayClientProcess::~TrayClientProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
}

// An unfinished line waits in partial_: reading "sho" and then "wn\nme" yields the line "shown"
// and keeps "me".
void TrayClientProcess::readOutput() {
    char buffer[4096];
    ssize_t got;
    while ((got = read(output_, buffer, sizeof buffer)) > 0) {
        partial_.append(buffer, std::size_t(got));
        std::size_t end;
        while ((end = partial_.find('\n')) != std::string::npos) {
            lines_.push_back(partial_.substr(0, end));
            partial_.erase(0, end + 1);
        }
    }
}

bool TrayClientProcess::waitForLine(const std::string& line, std::chrono::milliseconds timeout) {
    return WaitUntil(
        [&] {
            readOutput();
            const auto found = std::find(lines_.begin() + std::ptrdiff_t(seen_), lines_.end(), line);
            if (found == lines_.end()) return false;
            // The next search starts after the match: finding the second line sets seen_ to 2, so
            // the same output cannot satisfy two waits.
            seen_ = std::size_t(found - lines_.begin()) + 1;
            return true;
        },
        timeout);
}

void TrayClientProcess::send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(input_, line.data(), line.size()) < 0) return;
}

void TrayClientProcess::signal(int number) {
    if (pid_ > 0 && !reaped_) kill(pid_, number);
}

bool TrayClientProcess::waitEnded(std::chrono::milliseconds timeout) {
    return WaitUntil(
        [&] {
            if (reaped_) return true;
            // Once reaped, the pid may be given to another process; the flag keeps signal and the
            // destructor from touching it.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
            return reaped_;
        },
        timeout);
}

std::string QtTrayClientPath() { return std::string(PENNANT_BUILD_DIR) + "/tests/qt_tray_client"; }

std::string AyatanaTrayClientPath() {
    return std::string(PENNANT_SOURCE_DIR) + "/tests/x11/tray_clients/ayatana_tray_client.py";
}

}  // namespace pennant::test
