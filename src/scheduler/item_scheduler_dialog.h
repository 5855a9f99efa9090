// The Item Scheduler dialog (dialog 14), opened by the clock item (999): a
// month calendar whose days open their Day Schedule, Show All, and the
// Reminder pop-up's sound repeat interval.
#pragma once

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_ITEM_SCHEDULER = 14;

// Control ids of dialog 14.
inline constexpr USHORT IDC_MONTH_TITLE = 550;
inline constexpr USHORT IDC_FIRST_DAY_BUTTON = 500;  // 500..541, grid position 7 * row + column
inline constexpr USHORT IDC_LAST_DAY_BUTTON = 541;
inline constexpr USHORT IDC_PREVIOUS_MONTH = 551;
inline constexpr USHORT IDC_CURRENT_MONTH = 552;
inline constexpr USHORT IDC_NEXT_MONTH = 553;
inline constexpr USHORT IDC_SHOW_ALL = 99;
inline constexpr USHORT IDC_SCHEDULER_DONE = 1;
inline constexpr USHORT IDC_REPEAT_TEXT = 300;
inline constexpr USHORT IDC_REPEAT_LESS = 302;
inline constexpr USHORT IDC_REPEAT_MORE = 303;

void ShowItemScheduler(const Scheduling& sched);

}  // namespace pennant
