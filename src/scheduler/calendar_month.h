// The month the Item Scheduler shows: which weekday its 1st falls on, the
// months before and after it, and what each of the 42 day buttons shows.
#pragma once

#include <array>
#include <string>

namespace pennant {

inline constexpr int CALENDAR_BUTTONS = 42;
// The years a reminder can hold: 1900..2155.
inline constexpr int CALENDAR_LAST_YEAR = 255;

struct CalendarMonth {
    int month = 0;         // 0..11
    int year = 0;          // since 1900
    int firstWeekday = 0;  // of the 1st, 0 = Sunday
    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};

// The month of a day given by its weekday (0 = Sunday) and day of the month
// (1..31).
int FirstWeekdayOf(int weekday, int dayOfMonth);

// The month before or after; the same month at the ends of the year range.
CalendarMonth PreviousMonth(const CalendarMonth& shown);
CalendarMonth NextMonth(const CalendarMonth& shown);

// What button 500 + position shows: the day's number, or "" for a blank.
std::array<std::string, CALENDAR_BUTTONS> DayButtonTexts(const CalendarMonth& shown);

}  // namespace pennant
