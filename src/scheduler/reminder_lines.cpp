#include "scheduler/reminder_lines.h"

#include "scheduler/launch_choices.h"
#include "scheduler/reminder_texts.h"

namespace pennant {

std::string ShownReminderText(const State& state, const Reminder& reminder) {
    if (!(reminder.flags & REMIND_LAUNCH)) return reminder.text.str();
    if (!LaunchTargetExists(state, reminder)) return "Launch >> (missing item)";
    return MakeLaunchLabel(state, reminder);
}

std::string DayScheduleLine(const State& state, const Reminder& reminder) {
    return FormatReminderTime(reminder) + " -- " + ShownReminderText(state, reminder);
}

std::string ScheduledTaskLine(const State& state, const Reminder& reminder) {
    // The date text brings its own blank at each end.
    return FormatReminderTime(reminder) + " --" + FormatReminderDate(reminder) + "-- " +
           ShownReminderText(state, reminder);
}

}  // namespace pennant
