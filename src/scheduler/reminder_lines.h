// The lines the scheduler's lists show for a reminder.
#pragma once

#include <string>

#include "state/state.h"

namespace pennant {

// A launch reminder's label ("Launch >> (missing item)" once the menus no
// longer hold its item), or the reminder's own text.
std::string ShownReminderText(const State& state, const Reminder& reminder);

// " 9:05am ( 9:05) -- text"
std::string DayScheduleLine(const State& state, const Reminder& reminder);

// " 9:05am ( 9:05) -- 6/15/2005 (15/6/2005) -- text"
std::string ScheduledTaskLine(const State& state, const Reminder& reminder);

}  // namespace pennant
