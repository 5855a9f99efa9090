// The built bar as a real process: its own configuration folder, an
// environment chosen by the test, stderr kept in a file.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/program.h"
#include "state/settings.h"
#include "support/temp_folder.h"

namespace pennant::test {

// Writes `state` as the bar would save it into `folder`/PENNANT.INI.
void WriteConfigurationFile(const std::string& folder, const Program& state);

// Waits until `path` exists and is not empty.
bool WaitForFile(const std::string& path, std::chrono::milliseconds limit);

class BarProcess {
  public:
    // The test's own environment without a display or a Qt platform, with
    // XDG_CONFIG_HOME at `home` and `extra` set over it; `arguments` after
    // the program's name (by default it is asked to run offscreen).
    BarProcess(const std::string& home, const std::map<std::string, std::string>& extra = {},
               const std::vector<std::string>& arguments = {"--offscreen"});
    ~BarProcess();
    BarProcess(const BarProcess&) = delete;
    BarProcess& operator=(const BarProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int sig);
    // Waits until the bar catches `sig` (its handler is in place): for
    // SIGTERM, the bar has loaded its configuration and holds its lock.
    bool waitCatching(int sig, std::chrono::milliseconds limit);
    // The exit code once the process has ended within `limit`.
    std::optional<int> waitEnded(std::chrono::milliseconds limit);
    std::string stderrText() const { return ReadWholeFile(stderrPath_); }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    std::string stderrPath_;
};

}  // namespace pennant::test
