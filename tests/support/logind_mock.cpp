/*
 * Starts dbusmock's logind template on a private bus and reads PowerOff calls back from its log,
 * whose path needs bus_ to be initialised first.
 */
#include "support/logind_mock.h"

#include <cstdlib>

namespace pennant::test {

LogindMock::LogindMock() : log_(bus_.folder() / "logind.log") {
    bus_.startMock({"--system", "--template", "logind", "--logfile", log_}, "org.freedesktop.login1");
}

void LogindMock::becomeSystemBus() const { setenv("DBUS_SYSTEM_BUS_ADDRESS", address().c_str(), 1); }

std::vector<std::string> LogindMock::powerOffCalls() const { return LoggedCalls(log_, "PowerOff"); }

}  // namespace pennant::test
