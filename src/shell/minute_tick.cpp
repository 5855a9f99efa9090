/*
 * Runs the bar's periodic work on each timer message, after the timer's period has been seen to.
 */
#include "shell/minute_tick.h"

#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "clock/hourly_chime.h"
#include "pm/local_time.h"
#include "scheduler/reminders.h"

namespace pennant {

void OnClockTimer(Program& program) {
    SwitchToMinutePeriodAfterFirstTick(program.clock, program.bar.windows.client);
    OnMinuteTick(program);
}

void OnMinuteTick(Program& program) {
    // Read once for all three steps, so that they cannot fall on different sides of a minute.
    const std::tm now = QueryLocalTime();
    RefreshClockText(program.settings.options, program.bar.windows.menu, now);
    PlayHourlyChime(program.clock, program.settings.options, now);
    // The month counts from 0 and the year from 1900: 7 March 2024 is passed as 2, 7, 124.
    CheckDueReminders(program.scheduling(), now.tm_hour, now.tm_min, now.tm_mon, now.tm_mday, now.tm_year);
}

}  // namespace pennant
