// The Launch an Item dialog (dialog 19), opened from the Reminder editor:
// makes a reminder launch one user-menu item, or a text reminder again.
#pragma once

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_LAUNCH_ITEM = 19;

// Control ids of dialog 19.
inline constexpr USHORT IDC_LAUNCH_CHECK = 802;
inline constexpr USHORT IDC_LAUNCH_CHOICES = 102;
inline constexpr USHORT IDC_LAUNCH_OK = 1;

inline constexpr const char* kNotAnItemText = "You must select an item (NOT a menu) from the list!";
inline constexpr const char* kNotAnItemTitle = "Task Scheduler: Launch an Application";

// Changes only the reminder in `slot`, and only when closed with OK.
void ShowLaunchItemChooser(const Scheduling& sched, int slot, HWND owner);

}  // namespace pennant
