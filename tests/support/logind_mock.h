// systemd-logind for tests: a private D-Bus daemon with python3-dbusmock's
// logind template on it, so that Shutdown System can be run for real without
// reaching the machine's own logind. The mock records the calls it gets.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pennant::test {

class LogindMock {
  public:
    LogindMock();
    ~LogindMock();
    LogindMock(const LogindMock&) = delete;
    LogindMock& operator=(const LogindMock&) = delete;

    // Empty when the mock runs; otherwise why it does not (tools missing).
    const std::string& unavailable() const { return unavailable_; }
    const std::string& address() const { return address_; }

    // Makes this process's system bus the private one. Call before anything
    // in the process has used the system bus.
    void becomeSystemBus() const;

    // The argument of each PowerOff the mock received ("True", "False").
    std::vector<std::string> powerOffCalls() const;

  private:
    pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
    bool waitForLogind();

    TempFolder folder_;
    std::string address_;
    std::string log_;
    std::string unavailable_;
    pid_t daemon_ = -1;
    pid_t mock_ = -1;
};

}  // namespace pennant::test
