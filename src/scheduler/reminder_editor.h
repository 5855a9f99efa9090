// The Reminder editor (dialog 17): edits one reminder of the table in place.
#pragma once

#include "pm/types.h"
#include "scheduler/scheduling.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_REMINDER_EDITOR = 17;

// Control ids of dialog 17.
inline constexpr USHORT IDC_EDIT_TEXT = 300;
inline constexpr USHORT IDC_EDIT_SOUND_FILE = 301;
inline constexpr USHORT IDC_NEXT_HOUR = 400;  // 400..405: the repeat rule
inline constexpr USHORT IDC_DELETE_WHEN_DONE = 405;
inline constexpr USHORT IDC_TIME_GROUP = 605;
inline constexpr USHORT IDC_HOUR_UP = 604;
inline constexpr USHORT IDC_HOUR_DOWN = 603;
inline constexpr USHORT IDC_MINUTE_UP = 602;
inline constexpr USHORT IDC_MINUTE_DOWN = 600;
inline constexpr USHORT IDC_DATE_GROUP = 897;
inline constexpr USHORT IDC_DAY_UP = 901;
inline constexpr USHORT IDC_DAY_DOWN = 902;
inline constexpr USHORT IDC_MONTH_UP = 903;
inline constexpr USHORT IDC_MONTH_DOWN = 904;
inline constexpr USHORT IDC_YEAR_UP = 905;
inline constexpr USHORT IDC_YEAR_DOWN = 906;
inline constexpr USHORT IDC_PLAY_SOUND = 500;
inline constexpr USHORT IDC_SOUND_ONLY = 505;
inline constexpr USHORT IDC_SELECT_SOUND_FILE = 801;
inline constexpr USHORT IDC_LAUNCH_ITEM = 802;
inline constexpr USHORT IDC_EDITOR_OK = 1;

inline constexpr const char* kFindSoundTitle = "Task Scheduler - Find a Sound File";
// What the editor keeps of the text and the sound file.
inline constexpr std::size_t REMINDER_TEXT_LIMIT = 260;

// Runs the editor on the reminder in `slot` and returns when it has closed;
// the caller sorts the table afterwards.
void OpenReminderEditor(const Scheduling& sched, int slot);

}  // namespace pennant
