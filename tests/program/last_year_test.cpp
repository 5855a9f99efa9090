// The bar with its clock past the last year a reminder's year byte holds
// (2156, by libfaketime): a daily launch reminder from the last day of 2155
// starts its item once and is deleted, and SIGTERM still ends the bar.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <thread>

#include "bar_process.h"
#include "shell/program.h"
#include "support/fake_time.h"
#include "support/test_environment.h"
#include "support/test_reminders.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// One menu item that adds a line to `home`/starts.txt, and a Next Day
// reminder that launches it, due since 2155-12-31 09:00.
void WriteDailyLaunch(const TempFolder& home) {
    WriteWholeFile(home / "start.sh", "echo started >> starts.txt\n");
    Program state;
    state.settings.menuCount = 1;
    state.settings.menus[0].name = "Tools";
    state.settings.menus[0].itemCount = 1;
    state.settings.menus[0].items[0] = std::make_unique<MenuItem>();
    MenuItem& item = *state.settings.menus[0].items[0];
    item.name = "Daily";
    item.program = "/bin/sh";
    item.arguments = "start.sh";
    item.directory = home.path();
    item.flags = ITEM_PM;
    state.settings.reminders.entries[0] =
        MakeReminder(2155, 12, 31, 9, 0, REMIND_LAUNCH | REMIND_NEXT_DAY, "Daily launch");
    state.settings.reminders.entries[0]->menuIndex = 0;
    state.settings.reminders.entries[0]->itemIndex = 0;
    state.settings.reminders.count = 1;
    WriteConfigurationFile(home / "pennant", state);
}

int Starts(const TempFolder& home) {
    const std::string lines = ReadWholeFile(home / "starts.txt");
    return int(std::count(lines.begin(), lines.end(), '\n'));
}

TEST(LastRepresentableYear, ADailyLaunchPastTheLastYearStartsOnceAndSigtermEndsTheBar) {
    const std::vector<std::string> clock = FakeClockEnvironment("2156-01-01 08:59:57");
    PENNANT_REQUIRE_SERVICE(!clock.empty(), "needs libfaketime");
    TempFolder home;
    WriteDailyLaunch(home);
    std::map<std::string, std::string> environment = {{"PENNANT_TASK_WAIT_MS", "500"}};
    for (const std::string& line : clock) environment[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);

    BarProcess bar(home.path(), environment);
    ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
    // Due at the first minute, three seconds after the start.
    ASSERT_TRUE(WaitForFile(home / "starts.txt", 20s)) << bar.stderrText();
    // Long enough for several more starts, had it stayed due.
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(Starts(home), 1);

    bar.signal(SIGTERM);
    EXPECT_EQ(bar.waitEnded(5s), 0) << bar.stderrText();
    EXPECT_EQ(ReadWholeFile(home / "pennant/PENNANT.INI").find("Daily launch"), std::string::npos)
        << "the reminder is still saved";
}

}  // namespace
}  // namespace pennant::test
