// Shutdown System from the bar all the way to systemd-logind, here a mock on
// a private bus: the request is interactive and comes after the save.
#include <gtest/gtest.h>

#include <filesystem>

#include "bar_fixture.h"
#include "pm/dbus/logind_shutdown.h"
#include "support/logind_mock.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

// The real logind request, noting whether PENNANT.INI was there when it went out.
class NotingLogindShutdown : public pm::ShutdownService {
  public:
    explicit NotingLogindShutdown(std::string ini) : ini_(std::move(ini)) {}
    bool shutdownSystem() override {
        savedBefore = std::filesystem::is_regular_file(ini_);
        return logind_.shutdownSystem();
    }
    bool savedBefore = false;

  private:
    std::string ini_;
    pm::dbus::LogindShutdown logind_;
};

class ShutdownThroughLogind : public BarTest {};

TEST_F(ShutdownThroughLogind, AsksLogindToPowerOffInteractivelyAfterSaving) {
    LogindMock logind;
    PENNANT_REQUIRE_SERVICE(logind.unavailable().empty(), logind.unavailable());
    logind.becomeSystemBus();
    startBar();
    NotingLogindShutdown shutdownRequest(iniPath());
    pm::services().shutdown = &shutdownRequest;

    boxes.answerNext(MBID_OK);
    command(99);

    EXPECT_TRUE(shutdownRequest.savedBefore);
    EXPECT_EQ(logind.powerOffCalls(), std::vector<std::string>{"True"});
    EXPECT_TRUE(runLoop());
}

}  // namespace
}  // namespace pennant::test
