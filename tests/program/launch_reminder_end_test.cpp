// A bar ended (SIGTERM) right after a launch reminder started a program that
// opens no window: the reminder was moved on before anything could wait on
// that program, so the saved file holds its next time, the bar ends at once,
// and the next start does not launch the item again.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bar_process.h"
#include "shell/program.h"
#include "support/fake_time.h"
#include "support/test_environment.h"
#include "support/test_reminders.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// One menu item that notes its start in `home`/starts.txt and then runs on
// without a window, and a Next Day reminder that launches it at 09:00 on
// 1 June 2026.
void WriteDailyLaunchOfAWindowlessProgram(const TempFolder& home) {
    WriteWholeFile(home / "start.sh",
                   "echo $$ > tool.pid\necho started >> starts.txt\nexec sleep 60 >/dev/null 2>&1\n");
    Program state;
    Settings& settings = state.settings;
    settings.menuCount = 1;
    settings.menus[0].name = "Tools";
    settings.menus[0].itemCount = 1;
    settings.menus[0].items[0] = std::make_unique<MenuItem>();
    MenuItem& item = *settings.menus[0].items[0];
    item.name = "Quiet tool";
    item.program = "/bin/sh";
    item.arguments = "start.sh";
    item.directory = home.path();
    item.flags = ITEM_PM;
    settings.reminders.entries[0] = MakeReminder(2026, 6, 1, 9, 0, REMIND_LAUNCH | REMIND_NEXT_DAY, "");
    settings.reminders.entries[0]->menuIndex = 0;
    settings.reminders.entries[0]->itemIndex = 0;
    settings.reminders.count = 1;
    WriteConfigurationFile(home / "pennant", state);
}

// The reminder's row: hour, minute, month (from 0), day (from 0), year
// (since 1900), flags.
constexpr const char* kRowAsSet = "\n9 0 5 0 126 130";
constexpr const char* kRowMovedOn = "\n9 0 5 1 126 130";

TEST(LaunchReminderEnd, SigtermRightAfterTheLaunchSavesTheReminderMovedOn) {
    const std::vector<std::string> clock = FakeClockEnvironment("2026-06-01 08:59:58");
    PENNANT_REQUIRE_SERVICE(!clock.empty(), "needs libfaketime");
    TempFolder home;
    WriteDailyLaunchOfAWindowlessProgram(home);
    // The wait for the program's window would outlast the test.
    std::map<std::string, std::string> environment = {{"PENNANT_TASK_WAIT_MS", "60000"}};
    for (const std::string& line : clock) environment[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);

    {
        BarProcess bar(home.path(), environment);
        ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
        ASSERT_TRUE(WaitForFile(home / "starts.txt", 20s)) << bar.stderrText();
        bar.signal(SIGTERM);
        EXPECT_EQ(bar.waitEnded(5s), 0) << "the bar did not end at once: " << bar.stderrText();
    }
    if (const pid_t tool = std::atoi(ReadWholeFile(home / "tool.pid").c_str()); tool > 0) kill(tool, SIGTERM);
    const std::string saved = ReadWholeFile(home / "pennant/PENNANT.INI");
    EXPECT_NE(saved.find(kRowMovedOn), std::string::npos) << saved;
    EXPECT_EQ(saved.find(kRowAsSet), std::string::npos) << "saved as it was set, so it would launch again";
}

}  // namespace
}  // namespace pennant::test
