// The session's end while one of the scheduler's dialogs is open: the bar
// saves with the table hidden from the due check, and every reminder,
// including one just added, reaches PENNANT.INI.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "bar_fixture.h"
#include "scheduler/day_schedule_dialog.h"
#include "scheduler/item_scheduler_dialog.h"
#include "scheduler/launch_item_dialog.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_popup.h"
#include "scheduler/scheduled_tasks_dialog.h"
#include "shell/program.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

using Driven = std::function<void(Dialog&)>;

// SIGTERM, then the loop runs until the bar has saved and closed the dialogs.
void EndSession(Dialog& d) {
    // SIGTERM ends a process by default, so the test gets past this line only because the running
    // bar handles it.
    std::raise(SIGTERM);
    // At most 100 waits of 20, 2000 in all. The loop stops as soon as the dialog has closed, so a
    // quick save costs little time.
    for (int k = 0; k < 100 && d.isOpen(); ++k) d.wait(20);
    EXPECT_FALSE(d.isOpen());
}

// One way to have a dialog open at the session's end. The name becomes part of the test's name, so
// it must be unique and free of spaces and punctuation.
struct OpenDialogCase {
    const char* name;
    // Posts what opens the first dialog and queues the way to the one that
    // is open when the session ends.
    std::function<void(Program&, DialogDriver&)> open;
    // Reminders expected in the file: the 3 the test writes, or 4 where the case also presses Add
    // in the Day Schedule.
    int savedReminders;
};

// GoogleTest finds this by argument lookup; without it a failure would print the struct's raw
// bytes.
void PrintTo(const OpenDialogCase& c, std::ostream* out) { *out << c.name; }

class SchedulerSessionEnd : public BarTest, public testing::WithParamInterface<OpenDialogCase> {
  protected:
    // A fixture member, because the queued callbacks capture it by reference and run in runLoop,
    // after the function that queued them has returned.
    DialogDriver driver;
};

void OpenCalendar(Program& state) {
    // Posted rather than sent: the call returns at once and the dialog opens inside runLoop, so
    // callbacks may still be queued after this line.
    WinPostMsg(state.bar.windows.client, WM_COMMAND, MPFROMSHORT(999), MPFROM2SHORT(CMDSRC_MENU, 1));
}

// Calendar, then the Day Schedule of the shown month's 1st.
void OpenFirstDay(Program& state, DialogDriver& driver, const Driven& inDay) {
    OpenCalendar(state);
    // inDay is captured by copy, as the reference parameter is gone by the time the calendar
    // opens. The other two outlive the loop and are taken by reference.
    driver.onNextDialog([&state, &driver, inDay](Dialog& calendar) {
        // Queued before the press, which is what opens the next dialog.
        driver.onNextDialog(inDay);
        // The 1st sits as many buttons into the grid as its weekday: with calendarFirstWeekday at
        // 3 it is IDC_FIRST_DAY_BUTTON + 3. The value is read here, with the calendar open, and
        // not when the callback is queued.
        calendar.press(USHORT(IDC_FIRST_DAY_BUTTON + state.scheduler.calendarFirstWeekday));
    });
}

void AddInDay(DialogDriver& driver, Dialog& day, const Driven& inEditor) {
    driver.onNextDialog(inEditor);
    day.press(IDC_ADD_EVENT);
}

TEST_P(SchedulerSessionEnd, WritesEveryReminder) {
    writeConfiguration([](Program& s) {
        // Offsets from 1900, so 1990, 2150 and 2151: one reminder is overdue and two are far
        // ahead, and all fit in the 8-bit year.
        for (const int year : {90, 250, 251}) {
            auto r = std::make_unique<Reminder>();
            r->year = std::uint8_t(year);
            r->text = "Reminder " + std::to_string(year);
            s.settings.reminders.entries[s.settings.reminders.count++] = std::move(r);
        }
    });
    startBar();
    GetParam().open(*state, driver);
    EXPECT_TRUE(runLoop());
    // Proves that each queued dialog did open. Without it, a case expecting 3 could pass although
    // its path stopped at an earlier dialog.
    EXPECT_EQ(driver.pending(), 0u);
    stopBar();
    const auto saved = reloadConfiguration();
    EXPECT_EQ(saved->settings.reminders.count, GetParam().savedReminders);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SchedulerSessionEnd,
    testing::Values(OpenDialogCase{"Calendar",
                                   [](Program& s, DialogDriver& d) {
                                       OpenCalendar(s);
                                       d.onNextDialog(EndSession);
                                   },
                                   3},
                    OpenDialogCase{"DaySchedule", [](Program& s, DialogDriver& d) { OpenFirstDay(s, d, EndSession); },
                                   3},
                    OpenDialogCase{"EditorOfAnAddedReminder",
                                   [](Program& s, DialogDriver& d) {
                                       // The reminder exists from the press of Add, before its
                                       // editor is confirmed, so ending the session in the editor
                                       // still saves 4.
                                       OpenFirstDay(s, d, [&d](Dialog& day) { AddInDay(d, day, EndSession); });
                                   },
                                   4},
                    OpenDialogCase{"LaunchItemChooser",
                                   [](Program& s, DialogDriver& d) {
                                       OpenFirstDay(s, d, [&d](Dialog& day) {
                                           AddInDay(d, day, [&d](Dialog& editor) {
                                               // One level deeper: the chooser lies over the editor
                                               // of the added reminder, and EndSession receives the
                                               // chooser, the innermost dialog.
                                               d.onNextDialog(EndSession);
                                               editor.press(IDC_LAUNCH_ITEM);
                                           });
                                       });
                                   },
                                   4},
                    OpenDialogCase{"ScheduledTasksEditor",
                                   [](Program& s, DialogDriver& d) {
                                       OpenCalendar(s);
                                       d.onNextDialog([&d](Dialog& calendar) {
                                           d.onNextDialog([&d](Dialog& all) {
                                               d.onNextDialog(EndSession);
                                               // Enter acts on the selected row, so the selection
                                               // has to come first.
                                               all.select(IDC_ALL_TASKS, 2);
                                               all.pressEnterIn(IDC_ALL_TASKS);
                                           });
                                           calendar.press(IDC_SHOW_ALL);
                                       });
                                   },
                                   3},
                    OpenDialogCase{"PopupRevise",
                                   [](Program& s, DialogDriver& d) {
                                       // The minute tick finds the 1990 reminder due.
                                       WinPostMsg(s.bar.windows.client, WM_TIMER, MPFROMSHORT(1), 0);
                                       // Queuing this after the post is harmless, as the tick
                                       // waits for runLoop.
                                       d.onNextDialog([&d](Dialog& popup) {
                                           d.onNextDialog(EndSession);
                                           popup.press(IDC_REVISE);
                                       });
                                   },
                                   3}),
    [](const testing::TestParamInfo<OpenDialogCase>& info) { return std::string(info.param.name); });

TEST_F(BarTest, ClockItemOpensTheItemScheduler) {
    startBar();
    DialogDriver driver;
    driver.onNextDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Item Scheduler...");
        d.press(IDC_SCHEDULER_DONE);
    });
    // No runLoop is needed here: the dialog has opened and been answered by the time command
    // returns, so the queue can be checked at once.
    command(999);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace pennant::test
