/*
 * Keeps a timer on the client window in step with whole minutes: one delay up to the next minute,
 * then a fixed period. StartMinuteTimer clears the flag that SwitchToMinutePeriodAfterFirstTick
 * tests, so the switch happens once per start.
 */
#include "clock/clock_timer.h"

#include "pm/local_time.h"
#include "pm/minute_timer.h"

namespace pennant {

void StartMinuteTimer(ClockState& clock, HWND client) {
    const std::tm now = QueryLocalTime();
    clock.clockFirstTick = 0;
    // At :00 exactly the first tick is a whole minute away.
    const ULONG firstDelay = ULONG(60 - now.tm_sec) * 1000;
    // Started at 20 seconds past, the first delay is 40 * 1000 = 40000 ms.
    clock.clockTimerId = WinStartMinuteTimer(client, CLOCK_TIMER, firstDelay);
}

void StopMinuteTimer(const ClockState& clock, HWND client) {
    if (clock.clockTimerId != 0) WinStopMinuteTimer(client, clock.clockTimerId);
}

void SwitchToMinutePeriodAfterFirstTick(ClockState& clock, HWND client) {
    if (clock.clockFirstTick != 0) return;
    WinStopMinuteTimer(client, clock.clockTimerId);
    clock.clockTimerId = WinStartMinuteTimer(client, CLOCK_TIMER, MINUTE_MS);
    clock.clockFirstTick = 1;
}

}  // namespace pennant
