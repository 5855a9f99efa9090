// A save while a reminder's pop-up hides the table from the due check writes
// every reminder: the session's end does not wait for an answer.
#include <gtest/gtest.h>

#include <csignal>

#include "bar_fixture.h"
#include "pm/window.h"
#include "scheduler/reminder_table.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/test_reminders.h"

namespace pennant::test {
namespace {

// Runs a bar holding one overdue and two future reminders, and raises a signal while the overdue
// one's pop-up is open, once per signal. The timer message is only posted, so nothing happens
// until runLoop dispatches it; by then the driver's callback is queued and runs with the pop-up
// open. The callback raises the signal and waits for the dialog to close. The count is then
// checked in memory and, after stopBar, in the file read back.
class ReminderSave : public BarTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReminderSave, EndingWithAPopupOpenKeepsEveryReminder) {
    writeConfiguration([](Program& s) {
        s.settings.reminders.entries[0] = MakeReminder(2020, 6, 15, 9, 0, REMIND_NEXT_DAY, "Due long ago");
        s.settings.reminders.entries[1] = MakeReminder(2100, 6, 15, 9, 0, REMIND_NEXT_DAY, "Far ahead");
        s.settings.reminders.entries[2] = MakeReminder(2101, 6, 15, 9, 0, REMIND_NEXT_DAY, "Further ahead");
        s.settings.reminders.count = 3;
    });
    startBar();
    DialogDriver driver;
    // Set only from the callback: were no pop-up to open, the checks inside it would not run, and
    // this flag is what fails the test.
    bool popupWasOpen = false;
    driver.onNextDialog([&](Dialog& d) {
        popupWasOpen = d.title() == "Pennant Reminder...";
        EXPECT_TRUE(IsReminderTableHidden(state->scheduler));
        std::raise(GetParam());
        d.wait(500);
        EXPECT_FALSE(d.isOpen());
    });
    WinPostMsg(state->bar.windows.client, WM_TIMER, MPFROMSHORT(1), 0);
    EXPECT_TRUE(runLoop());
    EXPECT_TRUE(popupWasOpen);
    EXPECT_EQ(state->settings.reminders.count, 3);
    stopBar();

    const auto loaded = reloadConfiguration();
    // An assertion, since the lines below dereference the loaded entries.
    ASSERT_EQ(loaded->settings.reminders.count, 3);
    EXPECT_EQ(loaded->settings.reminders.entries[0]->text, "Due long ago");
    // Years are held as an offset from 1900, so 2020 reads back as 120.
    EXPECT_EQ(loaded->settings.reminders.entries[0]->year, 120);  // still due at the next start
    EXPECT_EQ(loaded->settings.reminders.entries[2]->text, "Further ahead");
}

INSTANTIATE_TEST_SUITE_P(Signals, ReminderSave, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace pennant::test
