// The reminder table's order: by date and time, the earliest in slot 0.
#pragma once

#include "state/settings.h"

namespace pennant {

// Orders slots 0..count - 1 by (year, month, day, hour, minute); reminders
// of the same minute keep the order they had.
void SortReminders(ReminderTable& reminders, int count);

}  // namespace pennant
