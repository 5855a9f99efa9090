// Shutdown System's request to systemd-logind, against a mock on a private
// bus: never the machine's own logind.
#include "pm/dbus/logind_shutdown.h"

#include <gtest/gtest.h>

#include "support/logind_mock.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

TEST(LogindShutdown, AsksLogindToPowerOffInteractively) {
    LogindMock logind;
    PENNANT_REQUIRE_SERVICE(logind.unavailable().empty(), logind.unavailable());
    logind.becomeSystemBus();
    pm::dbus::LogindShutdown shutdown;

    EXPECT_TRUE(shutdown.shutdownSystem());

    EXPECT_EQ(logind.powerOffCalls(), std::vector<std::string>{"True"});
}

TEST(LogindShutdown, ReportsFailureWhenNoLogindAnswers) {
    TempFolder folder;
    // A bus address where nothing listens: the request cannot be made.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (folder / "nothing")).c_str(), 1);
    pm::dbus::LogindShutdown shutdown;
    testing::internal::CaptureStderr();

    EXPECT_FALSE(shutdown.shutdownSystem());

    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be shut down"), std::string::npos);
}

}  // namespace
}  // namespace pennant::test
