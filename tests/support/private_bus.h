// A private D-Bus daemon for tests, and python3-dbusmock services on it, so
// that nothing reaches the machine's own buses.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pennant::test {

class PrivateBus {
  public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty while all runs; otherwise why it does not (tools missing, a
    // service that never came up).
    const std::string& unavailable() const { return unavailable_; }
    const std::string& address() const { return address_; }
    const TempFolder& folder() const { return folder_; }

    // Runs python3 -m dbusmock with `arguments` against this bus (given to
    // it as both the session and the system bus) and waits until `service`
    // is on the bus.
    void startMock(const std::vector<std::string>& arguments, const std::string& service);

  private:
    pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
    bool waitFor(const std::string& service);

    TempFolder folder_;
    std::string address_;
    std::string unavailable_;
    pid_t daemon_ = -1;
    std::vector<pid_t> mocks_;
};

// The lines of a dbusmock log ("<time> <method> <arguments>") for `method`:
// their arguments.
std::vector<std::string> LoggedCalls(const std::string& log, const std::string& method);

}  // namespace pennant::test
