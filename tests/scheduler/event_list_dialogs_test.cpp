// The Day Schedule and Scheduled Tasks lists, offscreen, driven as a
// person would: adding, revising and deleting through the real editor.
#include <gtest/gtest.h>

#include "scheduler/day_schedule_dialog.h"
#include "scheduler/reminder_editor.h"
#include "scheduler/reminder_table.h"
#include "scheduler/scheduled_tasks_dialog.h"
#include "scheduler/sort_reminders.h"
#include "scheduler_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;
using test::MessageBox;

// Drives the two reminder lists by scripts: a test queues what to do in the next dialog, then
// calls the function that shows it, and the script runs during that call. Scripts for an editor or
// a message box are queued inside the list's script, before the press that opens them, and
// pending() at the end shows that none was left over. An open list hides the table from the due
// check but still edits it, so the tests read both the lines on screen and the table. The day
// tests show 15 June 1994, chosen through the calendar state.
class DayScheduleTest : public test::SchedulerDialogTest {
  protected:
    DayScheduleTest() {
        // The calendar keeps the year from 1900 and counts both month and day from 0.
        state.scheduler.calendarYear = 94;
        state.scheduler.calendarMonth = 5;
        state.scheduler.selectedDay = 14;  // 15 June 1994
    }
    void openDay(std::function<void(Dialog&)> actions) {
        // Queued before the call because ShowDaySchedule returns only once the list is closed.
        driver.onNextDialog(std::move(actions));
        ShowDaySchedule(state.scheduling(), state.bar.windows.frame);
        EXPECT_EQ(driver.pending(), 0u);
    }
    void addOnDay(int hour, int minute, const std::string& text) {
        add(test::MakeReminder(1994, 6, 15, hour, minute, 0, text));
    }
};

TEST_F(DayScheduleTest, ListsTheDaysRemindersInTimeOrderWithTheTableHidden) {
    addOnDay(14, 30, "Dentist");
    // This reminder and the next differ from the day shown in the day alone and in the year alone,
    // so a filter that leaves out either would list one of them.
    add(test::MakeReminder(1994, 6, 16, 9, 0, 0, "Tomorrow"));
    add(test::MakeReminder(1995, 6, 15, 9, 0, 0, "Next year"));
    addOnDay(9, 5, "Coffee");
    addItem(0, "~Editor", "/usr/bin/editor");
    Reminder& launch = add(test::MakeReminder(1994, 6, 15, 21, 0, REMIND_LAUNCH));
    launch.menuIndex = 0;
    launch.itemIndex = 0;
    SortReminders(state.settings.reminders, state.settings.reminders.count);
    openDay([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Schedule for 6/15/1994...");
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS),
                  (std::vector<std::string>{" 9:05am ( 9:05) -- Coffee", " 2:30pm (14:30) -- Dentist",
                                            " 9:00pm (21:00) -- Launch >> Editor"}));
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), -1);
        // The due check finds nothing while the list is open.
        EXPECT_TRUE(IsReminderTableHidden(state.scheduler));
        // All five, the two not listed included: hiding must not touch the count.
        EXPECT_EQ(state.settings.reminders.count, 5);
        d.pressEsc();
    });
    EXPECT_EQ(state.settings.reminders.count, 5);
}

TEST_F(DayScheduleTest, AddedReminderStandsAtMidnightWithPlaySoundAndFallsDueAfterTheListCloses) {
    // Ten o'clock lies between the new reminder's midnight and the Dentist's 14:30, so after the
    // list closes just the new one is due.
    localTime.set(1994, 6, 15, 10, 0);
    addOnDay(14, 30, "Dentist");
    openDay([&](Dialog& d) {
        d.select(IDC_DAY_EVENTS, 0);
        driver.onNextDialog([&](Dialog& editor) {
            EXPECT_TRUE(editor.checked(IDC_DELETE_WHEN_DONE));
            EXPECT_TRUE(editor.checked(IDC_PLAY_SOUND));
            editor.pressEsc();  // kept however the editor closes
        });
        d.press(IDC_ADD_EVENT);
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS),
                  (std::vector<std::string>{"12:00am ( 0:00) -- ", " 2:30pm (14:30) -- Dentist"}));
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), 0);
        tick();  // a minute tick meanwhile does nothing
        EXPECT_EQ(state.settings.reminders.count, 2);
        d.press(IDC_DAY_SCHEDULE_OK);
    });
    ASSERT_EQ(state.settings.reminders.count, 2);
    // Play Sound alone, with no repeat bit: this is what the ticked Delete When Done box stands
    // for.
    EXPECT_EQ(state.settings.reminders.entries[0]->flags, REMIND_PLAY_SOUND);
    EXPECT_EQ(dates(), (std::vector<std::string>{"6/15/1994 0:0", "6/15/1994 14:30"}));
    // Play Sound with no file: the pop-up comes at the first tick.
    driver.onNextDialog([&](Dialog& popup) {
        EXPECT_EQ(popup.title(), "Pennant Reminder...");
        popup.press(1);
    });
    tick();
    EXPECT_EQ(state.settings.reminders.count, 1);
}

TEST_F(DayScheduleTest, AddedAndRevisedRemindersAreStoredFromTheEditor) {
    addOnDay(9, 0, "Standup");
    openDay([&](Dialog& d) {
        driver.onNextDialog([&](Dialog& editor) {
            // A new reminder starts at 0:00, so two presses give 2:00.
            editor.press(IDC_HOUR_UP);
            editor.press(IDC_HOUR_UP);
            editor.replace(IDC_EDIT_TEXT, "Early");
            editor.press(IDC_EDITOR_OK);
        });
        d.press(IDC_ADD_EVENT);
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS),
                  (std::vector<std::string>{" 2:00am ( 2:00) -- Early", " 9:00am ( 9:00) -- Standup"}));
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), -1);

        // Revised by a double click: the standup moves past midnight's list.
        driver.onNextDialog([&](Dialog& editor) {
            EXPECT_EQ(editor.text(IDC_EDIT_TEXT), "Standup");
            editor.press(IDC_DAY_UP);
            editor.press(IDC_EDITOR_OK);
        });
        d.doubleClick(IDC_DAY_EVENTS, 1);
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS), (std::vector<std::string>{" 2:00am ( 2:00) -- Early"}));
        // The revised line was number 1; with it gone to 16 June one line is left, so the
        // selection falls back to 0.
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), 0);
        d.press(IDC_DAY_SCHEDULE_OK);
    });
    // Leaving the day's list is not a deletion: the standup is still in the table, a day later.
    EXPECT_EQ(dates(), (std::vector<std::string>{"6/15/1994 2:0", "6/16/1994 9:0"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Early", "Standup"}));
}

TEST_F(DayScheduleTest, DeleteAsksAndSelectsTheLineNowInThatPlace) {
    addOnDay(9, 0, "A");
    addOnDay(10, 0, "B");
    addOnDay(11, 0, "C");
    openDay([&](Dialog& d) {
        // No: nothing is deleted.
        driver.onNextMessageBox([&](MessageBox& box) {
            EXPECT_EQ(box.text(), kDeleteQuestion);
            EXPECT_EQ(box.title(), kDeleteTitle);
            EXPECT_EQ(box.buttons(), (std::vector<ULONG>{MBID_YES, MBID_NO}));
            box.press(MBID_NO);
        });
        d.select(IDC_DAY_EVENTS, 1);
        d.press(IDC_DELETE_EVENT);
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS).size(), 3u);

        driver.answerNextMessageBox(MBID_YES);
        d.press(IDC_DELETE_EVENT);
        EXPECT_EQ(d.lines(IDC_DAY_EVENTS), (std::vector<std::string>{" 9:00am ( 9:00) -- A", "11:00am (11:00) -- C"}));
        // C has moved up into place 1, where B was, so a second Delete takes C without a new
        // selection.
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), 1);
        driver.answerNextMessageBox(MBID_YES);
        d.press(IDC_DELETE_EVENT);  // the last line: the new last one
        // Place 1 no longer exists once C is gone, so the last line left, A, is selected.
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), 0);
        driver.answerNextMessageBox(MBID_YES);
        d.press(IDC_DELETE_EVENT);  // the only line: nothing left to select
        EXPECT_TRUE(d.lines(IDC_DAY_EVENTS).empty());
        EXPECT_EQ(d.selectedLine(IDC_DAY_EVENTS), -1);
        EXPECT_EQ(state.settings.reminders.count, 0);
        d.press(IDC_DAY_SCHEDULE_OK);
    });
    EXPECT_EQ(state.settings.reminders.count, 0);
}

TEST_F(DayScheduleTest, DeleteAndReviseWithoutASelectionOnlySaySo) {
    addOnDay(9, 0, "A");
    openDay([&](Dialog& d) {
        driver.answerNextMessageBox(MBID_OK);
        d.press(IDC_DELETE_EVENT);
        driver.answerNextMessageBox(MBID_OK);
        d.press(IDC_REVISE_EVENT);
        d.press(IDC_DAY_SCHEDULE_OK);
    });
    // The boxes are kept in the order shown. Both have the same text, and the title tells which
    // button was pressed; no editor script was queued, as Revise must not open one here.
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[0].text, kSelectItemText);
    EXPECT_EQ(driver.boxes[0].title, kDeleteTitle);
    EXPECT_EQ(driver.boxes[1].text, kSelectItemText);
    EXPECT_EQ(driver.boxes[1].title, kReviseTitle);
    EXPECT_EQ(texts(), std::vector<std::string>{"A"});
}

TEST_F(DayScheduleTest, The33rdReminderIsRefused) {
    // The table is filled on 1 July, away from the day shown, so it is the limit of the whole
    // table that refuses the press, not the length of the day's list. With 32 places k runs from 0
    // to 31, which is valid as a minute.
    for (int k = 0; k < MAX_REMINDERS; ++k) add(test::MakeReminder(1994, 7, 1, 9, k, 0, "Full"));
    openDay([&](Dialog& d) {
        driver.answerNextMessageBox(MBID_OK);
        d.press(IDC_ADD_EVENT);
        d.press(IDC_DAY_SCHEDULE_OK);
    });
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, kNoRoomText);
    EXPECT_EQ(driver.boxes[0].title, kNoRoomTitle);
    EXPECT_EQ(state.settings.reminders.count, MAX_REMINDERS);
}

class ScheduledTasksTest : public test::SchedulerDialogTest {};

TEST_F(ScheduledTasksTest, ListsEveryReminderWithItsDateAndEnterRevisesIt) {
    add(test::MakeReminder(1994, 6, 15, 14, 30, 0, "Dentist"));
    add(test::MakeReminder(2005, 6, 15, 9, 5, 0, "Later"));
    for (int k = 0; k < 3; ++k) add(test::MakeReminder(2030, 1, 1, 9, 0, 0, "Far"));
    driver.onNextDialog([&](Dialog& d) {
        EXPECT_EQ(d.title(), "5 tasks currently scheduled (out of 32 possible)");
        const auto lines = d.lines(IDC_ALL_TASKS);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], " 2:30pm (14:30) -- 6/15/1994 (15/6/1994) -- Dentist");
        EXPECT_EQ(lines[1], " 9:05am ( 9:05) -- 6/15/2005 (15/6/2005) -- Later");
        // Esc does nothing; Enter on a line opens its editor with the table hidden.
        d.pressEsc();
        EXPECT_TRUE(d.isOpen());
        d.select(IDC_ALL_TASKS, 0);
        driver.onNextDialog([&](Dialog& editor) {
            EXPECT_EQ(editor.text(IDC_EDIT_TEXT), "Dentist");
            EXPECT_TRUE(IsReminderTableHidden(state.scheduler));
            EXPECT_EQ(state.settings.reminders.count, 5);
            // Twelve years take the Dentist from 1994 to 2006, just past the reminder of 2005, so
            // the two change places.
            for (int k = 0; k < 12; ++k) editor.press(IDC_YEAR_UP);
            editor.press(IDC_EDITOR_OK);
        });
        d.pressEnterIn(IDC_ALL_TASKS);
        EXPECT_EQ(state.settings.reminders.count, 5);
        EXPECT_EQ(d.lines(IDC_ALL_TASKS)[0], " 9:05am ( 9:05) -- 6/15/2005 (15/6/2005) -- Later");
        EXPECT_EQ(d.lines(IDC_ALL_TASKS)[1], " 2:30pm (14:30) -- 6/15/2006 (15/6/2006) -- Dentist");
        EXPECT_EQ(d.selectedLine(IDC_ALL_TASKS), 0);
        d.press(IDC_SCHEDULED_TASKS_OK);
    });
    ShowScheduledTasks(state.scheduling(), state.bar.windows.frame);
    EXPECT_EQ(driver.pending(), 0u);
    // The table itself was reordered, not just the lines on screen.
    EXPECT_EQ(texts()[1], "Dentist");
}

TEST_F(ScheduledTasksTest, EnterOnTheOkButtonCloses) {
    add(test::MakeReminder(1994, 6, 15, 14, 30, 0, "Dentist"));
    driver.onNextDialog([&](Dialog& d) {
        EXPECT_EQ(d.title(), "1 tasks currently scheduled (out of 32 possible)");
        // Enter goes to the dialog here and not to the list, where it would open the editor
        // instead.
        d.pressEnter();
    });
    ShowScheduledTasks(state.scheduling(), state.bar.windows.frame);
    EXPECT_EQ(driver.pending(), 0u);
}

}  // namespace
}  // namespace pennant
