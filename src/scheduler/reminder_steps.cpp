/*
 * Steps one field of a reminder up or down, wrapping it by modulo arithmetic, so the other fields
 * stay as they are, except that a month or year step may lower the day. Months and days count from
 * 0, so the results can be stored straight back.
 */
#include "scheduler/reminder_steps.h"

#include <algorithm>

#include "state/calendar.h"

namespace pennant {

namespace {

std::uint8_t Up(int value, int range) { return std::uint8_t((value + 1) % range); }
// Zero is taken apart because 0 - 1 would give -1 % range, which is negative: hour 0 steps down to
// 23, hour 23 to 22.
std::uint8_t Down(int value, int range) { return std::uint8_t(value == 0 ? range - 1 : (value - 1) % range); }

int DaysOf(const Reminder& reminder) { return DaysInMonth(reminder.month, reminder.year); }

// After the month or the year moved: 31 January becomes 28 (or 29) February.
void KeepDayInMonth(Reminder& reminder) {
    // The day counts from 0, so the last one is the length less 1: day 30 (the 31st) in a 28-day
    // February becomes 27.
    reminder.day = std::uint8_t(std::min<int>(reminder.day, DaysOf(reminder) - 1));
}

}  // namespace

void StepReminder(Reminder& r, ReminderStep step) {
    switch (step) {
        case ReminderStep::HourUp:
            r.hour = Up(r.hour, 24);
            break;
        case ReminderStep::HourDown:
            r.hour = Down(r.hour, 24);
            break;
        case ReminderStep::MinuteUp:
            r.minute = Up(r.minute, 60);
            break;
        case ReminderStep::MinuteDown:
            r.minute = Down(r.minute, 60);
            break;
        case ReminderStep::DayUp:
            r.day = Up(r.day, DaysOf(r));
            break;
        case ReminderStep::DayDown:
            r.day = Down(r.day, DaysOf(r));
            break;
        case ReminderStep::MonthUp:
            r.month = Up(r.month, 12);
            KeepDayInMonth(r);
            break;
        case ReminderStep::MonthDown:
            r.month = Down(r.month, 12);
            KeepDayInMonth(r);
            break;
        case ReminderStep::YearUp:
            // The cast to a byte makes the year wrap from 255 to 0.
            r.year = std::uint8_t(r.year + 1);
            KeepDayInMonth(r);
            break;
        case ReminderStep::YearDown:
            r.year = std::uint8_t(r.year - 1);
            KeepDayInMonth(r);
            break;
    }
}

}  // namespace pennant
