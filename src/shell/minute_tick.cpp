#include "shell/minute_tick.h"

#include "clock/clock_text.h"
#include "clock/clock_timer.h"
#include "clock/hourly_chime.h"
#include "pm/local_time.h"
#include "scheduler/reminders.h"

namespace pennant {

void OnClockTimer(State& state) {
    SwitchToMinutePeriodAfterFirstTick(state);
    OnMinuteTick(state);
}

void OnMinuteTick(State& state) {
    const std::tm now = QueryLocalTime();
    RefreshClockText(state, now);
    PlayHourlyChime(state, now);
    CheckDueReminders(state, now.tm_hour, now.tm_min, now.tm_mon, now.tm_mday, now.tm_year);
}

}  // namespace pennant
