// The bar's minute tick: the one place that orders the clock text, the hourly
// chime and the reminders' due check, so the clock and the scheduler stay
// apart.
#pragma once

#include "shell/program.h"

namespace pennant {

// WM_TIMER at the bar's client window, whatever its timer id: switches the
// timer to its minute period after the first tick, then runs the tick.
void OnClockTimer(Program& program);

// The work of one tick at the local time now: the clock text, the hourly
// chime, the due check.
void OnMinuteTick(Program& program);

}  // namespace pennant
