// Month lengths of the Gregorian calendar, and a reminder's date and time
// brought into range by carrying what overflows.
#pragma once

#include "state/settings.h"

namespace pennant {

// `yearsSince1900` as the broken-down time counts it.
bool IsLeapYear(int yearsSince1900);

// Days in `month` (0..11) of the year.
int DaysInMonth(int month, int yearsSince1900);

// Carries minutes past 59 into hours, hours past 23 into days, months past
// 11 into years and days at or past their month's length into the next
// months, until every field is in range; the year stops at its last byte
// value. A reminder already in range is left as it is.
void NormalizeReminderDate(Reminder& reminder);

}  // namespace pennant
