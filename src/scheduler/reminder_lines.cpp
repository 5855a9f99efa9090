/*
 * Builds list lines from a reminder's time, date and text, with ShownReminderText choosing the
 * text, so a launch reminder reads the same in the lists and in the editor.
 */
#include "scheduler/reminder_lines.h"

#include "scheduler/launch_choices.h"
#include "scheduler/reminder_texts.h"

namespace pennant {

std::string ShownReminderText(const Settings& settings, const Reminder& reminder) {
    if (!(reminder.flags & REMIND_LAUNCH)) return reminder.text.str();
    // Checked first, so MakeLaunchLabel is called here just for a target that still exists.
    if (!LaunchTargetExists(settings, reminder)) return "Launch >> (missing item)";
    return MakeLaunchLabel(settings, reminder);
}

std::string DayScheduleLine(const Settings& settings, const Reminder& reminder) {
    return FormatReminderTime(reminder) + " -- " + ShownReminderText(settings, reminder);
}

std::string ScheduledTaskLine(const Settings& settings, const Reminder& reminder) {
    // The date text brings its own blank at each end.
    return FormatReminderTime(reminder) + " --" + FormatReminderDate(reminder) + "-- " +
           ShownReminderText(settings, reminder);
}

}  // namespace pennant
