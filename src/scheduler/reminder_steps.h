// The editor's +/- buttons on a reminder's time and date. Each field wraps
// within its own range and never carries into its neighbour; the day wraps
// within its month's real length, and a month or year change brings a day
// past the new month's end down to its last day.
#pragma once

#include "state/settings.h"

namespace pennant {

enum class ReminderStep {
    HourUp,
    HourDown,
    MinuteUp,
    MinuteDown,
    DayUp,
    DayDown,
    MonthUp,
    MonthDown,
    YearUp,
    YearDown,
};

void StepReminder(Reminder& reminder, ReminderStep step);

}  // namespace pennant
