// The Day Schedule dialog (dialog 15): the reminders of the calendar's
// selected day, where reminders are added, revised and deleted. The table
// is hidden from the due check while it is open.
#pragma once

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_DAY_SCHEDULE = 15;

// Control ids of dialog 15.
inline constexpr USHORT IDC_DAY_EVENTS = 101;
inline constexpr USHORT IDC_ADD_EVENT = 375;
inline constexpr USHORT IDC_DELETE_EVENT = 405;
inline constexpr USHORT IDC_REVISE_EVENT = 202;
inline constexpr USHORT IDC_DAY_SCHEDULE_OK = 1;

inline constexpr const char* kSelectItemText = "You must select an item!";
inline constexpr const char* kDeleteTitle = "Delete an item";
inline constexpr const char* kDeleteQuestion = "Are you sure you want to permanently delete this item?";
inline constexpr const char* kReviseTitle = "Revise an item";
inline constexpr const char* kNoRoomText = "There is no room for an additional task entry!";
inline constexpr const char* kNoRoomTitle = "Task Scheduler";

// The day is the scheduler's selectedDay of its calendarMonth and calendarYear.
void ShowDaySchedule(const Scheduling& sched, HWND owner);

}  // namespace pennant
