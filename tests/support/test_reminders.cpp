/*
 * Converts between calendar dates as people write them and the zero-based, byte-sized fields of a
 * Reminder; ReminderAt goes through MakeReminder, and MomentOf reverses it.
 */
#include "support/test_reminders.h"

namespace pennant::test {

std::unique_ptr<Reminder> MakeReminder(int year, int month, int day, int hour, int minute, std::uint8_t flags,
                                       const std::string& text) {
    auto r = std::make_unique<Reminder>();
    // 15 March 2024 is stored as 124, 2, 14. A byte holds the years 1900 to 2155.
    r->year = std::uint8_t(year - 1900);
    r->month = std::uint8_t(month - 1);
    r->day = std::uint8_t(day - 1);
    r->hour = std::uint8_t(hour);
    r->minute = std::uint8_t(minute);
    r->flags = flags;
    r->text = text;
    return r;
}

std::unique_ptr<Reminder> ReminderAt(const std::tm& at, std::uint8_t flags, const std::string& text) {
    // tm_mon counts from 0 and tm_mday from 1, so only the month needs the 1 added.
    return MakeReminder(at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min, flags, text);
}

std::vector<int> MomentOf(const Reminder& r) { return {r.year + 1900, r.month + 1, r.day + 1, r.hour, r.minute}; }

}  // namespace pennant::test
