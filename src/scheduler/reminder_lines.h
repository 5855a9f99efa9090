// The lines the scheduler's lists show for a reminder.
#pragma once

#include <string>

#include "state/settings.h"

namespace pennant {

// A launch reminder's label ("Launch >> (missing item)" once the menus no
// longer hold its item), or the reminder's own text.
std::string ShownReminderText(const Settings& settings, const Reminder& reminder);

// " 9:05am ( 9:05) -- text"
std::string DayScheduleLine(const Settings& settings, const Reminder& reminder);

// " 9:05am ( 9:05) -- 6/15/2005 (15/6/2005) -- text"
std::string ScheduledTaskLine(const Settings& settings, const Reminder& reminder);

}  // namespace pennant
