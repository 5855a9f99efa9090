// Moving the reminder in slot 0: on by its repeat rule after it has fallen
// due, and its overflowing fields carried.
#pragma once

#include <ctime>

#include "state/settings.h"

namespace pennant {

// The first repeat bit set, in the order hour, day, week, month, year; 0
// for a reminder deleted when done.
std::uint8_t RepeatRuleOf(const Reminder& reminder);

// Sets the reminder in slot 0 to its next time after `now` by its repeat
// rule (which it must have), then carries what overflows. False when that
// time falls past the last year a reminder can hold (2155): the reminder is
// then left at that year's last minute, for the caller to delete.
bool RescheduleFirstReminder(ReminderTable& reminders, const std::tm& now);

// Carries the fields of the reminder in slot 0 that went past their range:
// minute past 59, hour past 23, a day at or past its month's length (29 days
// in a leap year's February), month past 11. False when the date fell past
// the last year.
bool NormalizeFirstReminder(ReminderTable& reminders);

}  // namespace pennant
