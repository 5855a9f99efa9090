// The scheduler's run-time values: the hiding of the reminder table, the
// Item Scheduler's month and day, and what the reminder engine shares with
// the Reminder pop-up.
#pragma once

#include <optional>
#include <string>

namespace pennant {

struct SchedulerState {
    // While a dialog that changes the table is open the due check must find
    // nothing: how many hide the table now (see HiddenReminderTable).
    int reminderTableHidden = 0;
    // The Item Scheduler's shown month (0..11), its year (since 1900) and
    // the weekday of its 1st (0 = Sunday); the day (from 0) last pressed.
    int calendarMonth = 0;
    int calendarYear = 0;
    int calendarFirstWeekday = 0;
    int selectedDay = 0;
    // The sound the Reminder pop-up repeats (none: silent) and whether the
    // due check still has to reschedule the reminder it showed (cleared by
    // OK alone).
    std::optional<std::string> popupSoundFile;
    bool popupHandledReminder = false;
};

}  // namespace pennant
