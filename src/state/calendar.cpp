/*
 * Knows the Gregorian month lengths and uses them to carry a reminder's overflowing fields upward,
 * from minutes to years. The carrying is done in int and narrowed to bytes only at the end.
 */
#include "state/calendar.h"

#include <algorithm>

namespace pennant {

namespace {

constexpr int kDaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool IsLeapYear(int yearsSince1900) {
    const int year = yearsSince1900 + 1900;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int yearsSince1900) {
    if (month == 1 && IsLeapYear(yearsSince1900)) return 29;
    return kDaysPerMonth[month % 12];
}

bool NormalizeReminderDate(Reminder& reminder) {
    int minute = reminder.minute;
    // The carries are taken before the remainders below: hour 23 with minute 75 makes hour 24, so
    // the day rises by one and the time becomes 0:15.
    int hour = reminder.hour + minute / 60;
    int day = reminder.day + hour / 24;
    int month = reminder.month;
    int year = reminder.year + month / 12;
    minute %= 60;
    hour %= 24;
    month %= 12;
    // Days count from 0, so a day equal to the month's length already belongs to the next one: day
    // 31 of month 0 becomes day 0 of month 1.
    while (day >= DaysInMonth(month, year) && year <= kLastReminderYear) {
        day -= DaysInMonth(month, year);
        if (++month == 12) {
            month = 0;
            ++year;
        }
    }
    const bool fits = year <= kLastReminderYear;
    if (!fits) {
        // Past the last year a byte can hold: its last minute.
        year = kLastReminderYear;
        // Month and day count from 0, so 11 and 30 mean 31 December.
        month = 11;
        day = 30;
        hour = 23;
        minute = 59;
    }
    reminder.minute = std::uint8_t(minute);
    reminder.hour = std::uint8_t(hour);
    reminder.day = std::uint8_t(day);
    reminder.month = std::uint8_t(month);
    reminder.year = std::uint8_t(year);
    return fits;
}

}  // namespace pennant
