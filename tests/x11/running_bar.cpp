/*
 * Starts the built bar as a child process and follows it with waitpid. The exit code is stored by
 * ended(), so exitCode() stays -1 until a call of ended() has found the child gone, and also when
 * a signal killed it.
 */
#include "running_bar.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

extern char** environ;

namespace pennant::test {

RunningBar::RunningBar(const std::string& configHome, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + configHome, "QT_QPA_PLATFORM=xcb"};
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    for (char** e = environ; *e; ++e) {
        // Both prefixes are 16 characters with their equals sign. Inherited copies are dropped so
        // that the values set above stand alone.
        if (std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*e);
    }
    std::vector<char*> envs;
    for (auto& e : environment) envs.push_back(e.data());
    envs.push_back(nullptr);
    std::string program = PENNANT_BUILD_DIR "/bin/pennant";
    char* args[] = {program.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, args, envs.data()) != 0) pid_ = -1;
}

RunningBar::~RunningBar() {
    // Once ended() has reaped the child, its pid may belong to another process and must not be
    // signalled.
    if (pid_ > 0 && !ended()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool RunningBar::ended() {
    if (reaped_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    reaped_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

}  // namespace pennant::test
