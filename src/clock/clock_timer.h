// The minute timer that drives the clock, the hourly chime and the reminder
// due check. Timer id 1 on the bar's client window; its ticks stay on whole
// minutes of the wall clock.
#pragma once

#include "state/state.h"

namespace pennant {

inline constexpr ULONG CLOCK_TIMER = 1;
inline constexpr ULONG MINUTE_MS = 60000;

// Starts the clock timer for the next whole minute and resets the first-tick
// flag. Called at start-up and by the Time/Date Options dialog.
void StartMinuteTimer(State& state);

// Stops the clock timer when it was started (at shutdown, and before the
// dialog starts it again).
void StopMinuteTimer(State& state);

// WM_TIMER at the bar's client window, whatever its timer id: switches the
// timer to its minute period after the first tick, then runs the tick.
void OnClockTimer(State& state);

// The work of one tick: the clock text, the hourly chime, the due check.
void OnMinuteTick(State& state);

}  // namespace pennant
