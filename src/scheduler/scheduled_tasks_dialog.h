// The Scheduled Tasks dialog (dialog 18, the calendar's Show All): every
// reminder with its date; Enter on one opens its editor. Only OK closes it.
#pragma once

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_SCHEDULED_TASKS = 18;

// Control ids of dialog 18.
inline constexpr USHORT IDC_ALL_TASKS = 100;
inline constexpr USHORT IDC_SCHEDULED_TASKS_OK = 1;

void ShowScheduledTasks(const Scheduling& sched, HWND owner);

}  // namespace pennant
