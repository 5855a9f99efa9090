// systemd-logind for tests: a private D-Bus daemon with python3-dbusmock's
// logind template on it, so that Shutdown System can be run for real without
// reaching the machine's own logind. The mock records the calls it gets.
#pragma once

#include <string>
#include <vector>

#include "support/private_bus.h"

namespace pennant::test {

class LogindMock {
  public:
    LogindMock();

    // Empty when the mock runs; otherwise why it does not (tools missing).
    const std::string& unavailable() const { return bus_.unavailable(); }
    const std::string& address() const { return bus_.address(); }

    // Makes this process's system bus the private one. Call before anything
    // in the process has used the system bus.
    void becomeSystemBus() const;

    // The argument of each PowerOff the mock received ("True", "False").
    std::vector<std::string> powerOffCalls() const;

  private:
    PrivateBus bus_;
    std::string log_;
};

}  // namespace pennant::test
