// The Reminder pop-up (dialog 16): a due reminder's text, its sound repeated
// every reminderRepeatSeconds, and OK, Snooze, Revise and Erase. The due
// check opens it for the reminder in slot 0 and keeps the table hidden
// while it is open.
#pragma once

#include <ctime>
#include <string>

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_REMINDER_POPUP = 16;
inline constexpr ULONG REMINDER_SOUND_TIMER = 2;
inline constexpr int SNOOZE_MINUTES = 9;

// Control ids of dialog 16.
inline constexpr USHORT IDC_REMINDER_TEXT = 300;
inline constexpr USHORT IDC_REMINDER_OK = 1;
inline constexpr USHORT IDC_SNOOZE = 121;
inline constexpr USHORT IDC_REVISE = 202;
inline constexpr USHORT IDC_ERASE = 123;

inline constexpr const char* kEraseQuestion = "Are you sure you want to completely erase this reminder?";
inline constexpr const char* kEraseTitle = "Erase this reminder";

// Shows the pop-up with `text` and returns when it has closed: 1 after an
// answer, DID_ERROR when it could not be shown or the program is ending.
// OK (and Esc or the window's close) clears the scheduler's popupHandledReminder;
// Snooze, Revise and Erase leave it set, having moved or removed the
// reminder themselves.
ULONG ShowReminderPopup(const Scheduling& sched, const std::string& text);

// Snooze: the reminder in slot 0 to SNOOZE_MINUTES after `now`, today.
void SnoozeFirstReminder(ReminderTable& reminders, const std::tm& now);

}  // namespace pennant
