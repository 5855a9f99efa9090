// The texts the scheduler's dialogs show for a reminder.
#pragma once

#include <string>

#include "state/settings.h"

namespace pennant {

// "Launch >> " and the name of the item the launch reminder starts, without
// its '~' marks; "Launch >> " alone when that position holds no item.
std::string MakeLaunchLabel(const Settings& settings, const Reminder& reminder);

// " 9:05pm (21:05)", "12:00am ( 0:00)".
std::string FormatReminderTime(const Reminder& reminder);

// " 12/20/2026 (20/12/2026) ": month first, then day first.
std::string FormatReminderDate(const Reminder& reminder);

}  // namespace pennant
