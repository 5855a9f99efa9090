// The Item Scheduler's calendar, offscreen, driven as a person would.
#include "scheduler/item_scheduler_dialog.h"

#include <gtest/gtest.h>

#include "scheduler/day_schedule_dialog.h"
#include "scheduler_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;

class ItemSchedulerTest : public test::SchedulerDialogTest {};

// Days 1..last stand at ids first..first + last - 1; every other button is
// blank and cannot be pressed.
void ExpectMonth(Dialog& d, const std::string& title, int firstId, int lastDay) {
    // EXPECT rather than ASSERT, so one wrong button does not hide the others, and each failure
    // names its month and id.
    EXPECT_EQ(d.text(IDC_MONTH_TITLE), title);
    // Forty-two buttons are six weeks of seven. Five rows would not do: 31 days from a Saturday
    // run from 506 to 536, two past the fifth row's end at 534.
    for (int id = 500; id <= 541; ++id) {
        // With firstId 506, button 500 gives -5 and is blank, 506 gives 1, and 536 gives 31. 537
        // gives 32, past the last day, and is blank again.
        const int day = id - firstId + 1;
        const bool isDay = day >= 1 && day <= lastDay;
        EXPECT_EQ(d.text(USHORT(id)), isDay ? std::to_string(day) : "") << title << " button " << id;
        EXPECT_EQ(d.enabled(USHORT(id)), isDay) << title << " button " << id;
    }
}

struct MonthCase {
    int year, month;  // shown when the dialog opens
    std::string title;
    // firstId is 500 plus the weekday of the 1st, counted from Sunday as 0.
    int firstId, lastDay;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in MonthCase's namespace.
// Without it a failing case prints as raw bytes.
void PrintTo(const MonthCase& c, std::ostream* out) { *out << c.title; }

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CalendarMonths : public ItemSchedulerTest, public testing::WithParamInterface<MonthCase> {};

TEST_P(CalendarMonths, LayOutTheirDaysFromTheFirstWeekday) {
    const MonthCase& c = GetParam();
    localTime.set(c.year, c.month, 17, 12, 0);
    // The dialog is modal, so its handler is queued before the call that opens it, and the
    // expectations run inside that call.
    driver.onNextDialog([&](Dialog& d) {
        ExpectMonth(d, c.title, c.firstId, c.lastDay);
        d.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
    // A dialog that never opened would leave the handler unrun and its checks unmade; this turns
    // that into a failure.
    EXPECT_EQ(driver.pending(), 0u);
}

// The cases cover a first day on Saturday and on Sunday, the two ends of a row, and the century
// rule: 2100 is a common year, 2000 a leap year.
INSTANTIATE_TEST_SUITE_P(Gregorian, CalendarMonths,
                         testing::Values(MonthCase{1994, 1, " January - 1994 ", 506, 31},
                                         MonthCase{2028, 2, " February - 2028 ", 502, 29},
                                         MonthCase{2100, 2, " February - 2100 ", 501, 28},
                                         MonthCase{2000, 2, " February - 2000 ", 502, 29},
                                         MonthCase{1995, 1, " January - 1995 ", 500, 31}));

TEST_F(ItemSchedulerTest, OpensOnTheCurrentMonthWithTheWeekdayHeadsAndTheInterval) {
    localTime.set(1994, 6, 15, 9, 0);
    // A leftover month and year that opening has to replace with the clock's.
    state.scheduler.calendarMonth = 2;
    state.scheduler.calendarYear = 80;
    driver.onNextDialog([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Item Scheduler...");
        EXPECT_EQ(d.text(100), "Sun");
        EXPECT_EQ(d.text(IDC_REPEAT_TEXT), "Every 60 Seconds");
        ExpectMonth(d, " June - 1994 ", 503, 30);
        d.pressEsc();
    });
    ShowItemScheduler(state.scheduling());
    // The month counts from 0 and the year from 1900, so June 1994 is 5 and 94. Weekday 3 is
    // Wednesday, which puts the 1st on button 503.
    EXPECT_EQ(state.scheduler.calendarMonth, 5);
    EXPECT_EQ(state.scheduler.calendarYear, 94);
    EXPECT_EQ(state.scheduler.calendarFirstWeekday, 3);
}

TEST_F(ItemSchedulerTest, NavigatesAcrossTheYearEndAndBackToToday) {
    localTime.set(1995, 1, 10, 9, 0);
    driver.onNextDialog([&](Dialog& d) {
        d.press(IDC_PREVIOUS_MONTH);
        ExpectMonth(d, " December - 1994 ", 504, 31);
        d.press(IDC_NEXT_MONTH);
        ExpectMonth(d, " January - 1995 ", 500, 31);
        // Back to June 1994, then a year of next months.
        for (int k = 0; k < 7; ++k) d.press(IDC_PREVIOUS_MONTH);
        ExpectMonth(d, " June - 1994 ", 503, 30);
        // Twelve steps change the year once. 365 days are 52 weeks and one day, so the 1st moves
        // from 503 to 504.
        for (int k = 0; k < 12; ++k) d.press(IDC_NEXT_MONTH);
        ExpectMonth(d, " June - 1995 ", 504, 30);
        d.press(IDC_CURRENT_MONTH);
        ExpectMonth(d, " January - 1995 ", 500, 31);
        d.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
}

TEST_F(ItemSchedulerTest, StopsAtTheYearsAReminderCanHold) {
    // Years are held as an offset from 1900, and 2155 is offset 255. The calendar stays put at
    // either end, unlike the editor's year buttons, which wrap.
    localTime.set(2155, 12, 1, 9, 0);
    driver.onNextDialog([&](Dialog& d) {
        d.press(IDC_NEXT_MONTH);
        ExpectMonth(d, " December - 2155 ", 501, 31);
        d.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
    localTime.set(1900, 1, 1, 9, 0);
    driver.onNextDialog([&](Dialog& d) {
        d.press(IDC_PREVIOUS_MONTH);
        ExpectMonth(d, " January - 1900 ", 501, 31);
        d.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
    EXPECT_EQ(state.scheduler.calendarYear, 0);
}

TEST_F(ItemSchedulerTest, RepeatIntervalStopsAtItsBounds) {
    state.settings.options.reminderRepeatSeconds = 1;
    driver.onNextDialog([&](Dialog& d) {
        d.press(IDC_REPEAT_LESS);
        d.press(IDC_REPEAT_LESS);
        EXPECT_EQ(d.text(IDC_REPEAT_TEXT), "Every 0 Seconds");
        EXPECT_EQ(state.settings.options.reminderRepeatSeconds, 0);
        // Changed behind the open dialog: the next press has to start from the live option, not
        // from a copy taken at opening.
        state.settings.options.reminderRepeatSeconds = 32766;
        d.press(IDC_REPEAT_MORE);
        d.press(IDC_REPEAT_MORE);
        EXPECT_EQ(d.text(IDC_REPEAT_TEXT), "Every 32767 Seconds");
        d.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
    EXPECT_EQ(state.settings.options.reminderRepeatSeconds, 32767);
}

TEST_F(ItemSchedulerTest, DayButtonOpensThatDaysSchedule) {
    // Today is the 3rd, so a schedule for the 15th can only come from the button pressed.
    localTime.set(1994, 6, 3, 9, 0);
    add(test::MakeReminder(1994, 6, 15, 14, 30, 0, "Dentist"));
    add(test::MakeReminder(1994, 6, 16, 9, 0, 0, "Not today"));
    driver.onNextDialog([&](Dialog& calendar) {
        // Queued from inside the calendar's handler, because the day's dialog opens and closes
        // while the press below is still running.
        driver.onNextDialog([&](Dialog& day) {
            EXPECT_EQ(day.title(), "Schedule for 6/15/1994...");
            EXPECT_EQ(day.lines(IDC_DAY_EVENTS), std::vector<std::string>{" 2:30pm (14:30) -- Dentist"});
            day.press(IDC_DAY_SCHEDULE_OK);
        });
        calendar.press(517);  // the 15th: position 3 + 14
        // Days count from 0 here, so the 15th is 14.
        EXPECT_EQ(state.scheduler.selectedDay, 14);
        calendar.press(IDC_SCHEDULER_DONE);
    });
    ShowItemScheduler(state.scheduling());
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_EQ(state.settings.reminders.count, 2);
}

}  // namespace
}  // namespace pennant
