// The real bin/pennant as a child process, with its own configuration
// folder: killed at the end of the test if it is still running.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace pennant::test {

class RunningBar {
  public:
    RunningBar(const std::string& configHome, const std::vector<std::string>& extraEnvironment = {});
    ~RunningBar();
    RunningBar(const RunningBar&) = delete;
    RunningBar& operator=(const RunningBar&) = delete;
    pid_t pid() const { return pid_; }
    // Reaps the bar once it has ended.
    bool ended();
    int exitCode() const { return exitCode_; }

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    int exitCode_ = -1;
};

}  // namespace pennant::test
