// The minute timer that drives the bar's minute tick. Timer id 1 on the
// bar's client window; its ticks stay on whole minutes of the wall clock.
#pragma once

#include "clock/clock_state.h"
#include "pm/types.h"

namespace pennant {

inline constexpr ULONG CLOCK_TIMER = 1;
inline constexpr ULONG MINUTE_MS = 60000;

// Starts the clock timer on the bar's `client` for the next whole minute and resets the first-tick
// flag. Called at start-up and by the Time/Date Options dialog.
void StartMinuteTimer(ClockState& clock, HWND client);

// Stops the clock timer when it was started (at shutdown, and before the
// dialog starts it again).
void StopMinuteTimer(const ClockState& clock, HWND client);

// At a tick: after the first, which came at the next whole minute, the timer
// is restarted with its minute period.
void SwitchToMinutePeriodAfterFirstTick(ClockState& clock, HWND client);

}  // namespace pennant
