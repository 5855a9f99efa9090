// Month lengths of the Gregorian calendar, and a reminder's date and time
// brought into range by carrying what overflows.
#pragma once

#include "state/settings.h"

namespace pennant {

// The last year a reminder's year byte holds, in years since 1900 (2155).
inline constexpr int kLastReminderYear = 255;

// `yearsSince1900` as the broken-down time counts it.
bool IsLeapYear(int yearsSince1900);

// Days in `month` (0..11) of the year.
int DaysInMonth(int month, int yearsSince1900);

// Carries minutes past 59 into hours, hours past 23 into days, months past
// 11 into years and days at or past their month's length into the next
// months, until every field is in range. A date past the last year the
// year byte holds (2155) becomes that year's last minute, and the answer is
// false. A reminder already in range is left as it is.
bool NormalizeReminderDate(Reminder& reminder);

}  // namespace pennant
