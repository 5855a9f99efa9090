// The due check that every minute tick runs.
#pragma once

#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

// Acts on every reminder due at the given local time (month 0..11, day of
// the month 1..31, years since 1900), earliest first: launches its item,
// plays its sound or shows the Reminder pop-up, then reschedules it by its
// repeat rule or deletes it. A reminder whose minute has passed is due, also
// when days have passed. Returns when the first reminder is no longer due;
// a hidden table has nothing due.
void CheckDueReminders(const Scheduling& sched, int hour, int minute, int month, int dayOfMonth, int year);

}  // namespace pennant
