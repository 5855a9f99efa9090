#include "clock/clock_timer.h"

#include "pm/local_time.h"
#include "pm/minute_timer.h"

namespace pennant {

void StartMinuteTimer(State& state) {
    const std::tm now = QueryLocalTime();
    state.clockFirstTick = 0;
    // At :00 exactly the first tick is a whole minute away.
    const ULONG firstDelay = ULONG(60 - now.tm_sec) * 1000;
    state.clockTimerId = WinStartMinuteTimer(state.bar.client, CLOCK_TIMER, firstDelay);
}

void StopMinuteTimer(State& state) {
    if (state.clockTimerId != 0) WinStopMinuteTimer(state.bar.client, state.clockTimerId);
}

void SwitchToMinutePeriodAfterFirstTick(State& state) {
    if (state.clockFirstTick != 0) return;
    WinStopMinuteTimer(state.bar.client, state.clockTimerId);
    state.clockTimerId = WinStartMinuteTimer(state.bar.client, CLOCK_TIMER, MINUTE_MS);
    state.clockFirstTick = 1;
}

}  // namespace pennant
