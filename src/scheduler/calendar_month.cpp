/*
 * Steps a calendar month back or forth by carrying the weekday of its 1st along, and lays its days
 * out on the button grid.
 */
#include "scheduler/calendar_month.h"

#include "state/calendar.h"

namespace pennant {

namespace {

// The remainder of a negative number is negative in C++, hence the second step: -12 gives -5, then
// 2.
int Weekday(int value) { return ((value % 7) + 7) % 7; }

}  // namespace

int FirstWeekdayOf(int weekday, int dayOfMonth) { return Weekday(weekday - (dayOfMonth - 1)); }

CalendarMonth PreviousMonth(const CalendarMonth& shown) {
    CalendarMonth previous = shown;
    if (--previous.month < 0) {
        if (shown.year == 0) return shown;
        previous.month = 11;
        --previous.year;
    }
    // Going back takes the length of the month before; going forward takes that of the month
    // shown.
    previous.firstWeekday = Weekday(shown.firstWeekday - DaysInMonth(previous.month, previous.year));
    return previous;
}

CalendarMonth NextMonth(const CalendarMonth& shown) {
    CalendarMonth next = shown;
    if (++next.month > 11) {
        if (shown.year >= CALENDAR_LAST_YEAR) return shown;
        next.month = 0;
        ++next.year;
    }
    next.firstWeekday = Weekday(shown.firstWeekday + DaysInMonth(shown.month, shown.year));
    return next;
}

std::array<std::string, CALENDAR_BUTTONS> DayButtonTexts(const CalendarMonth& shown) {
    std::array<std::string, CALENDAR_BUTTONS> texts;
    const int days = DaysInMonth(shown.month, shown.year);
    // With firstWeekday in 0..6 the highest index is 6 + 31 - 1 = 36, within the 42 buttons.
    for (int day = 1; day <= days; ++day) texts[shown.firstWeekday + day - 1] = std::to_string(day);
    return texts;
}

}  // namespace pennant
