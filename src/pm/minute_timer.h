// Timers that tick on whole minutes of the wall clock. A timer with a plain
// period drifts, and comes late after a suspend or when the clock is set;
// these stay on the minute: each tick is armed for the next whole minute by
// the wall clock, and a tick that comes late is delivered at once and the
// next one re-aligned. Ticks arrive as WM_TIMER (mp1: the timer id) at the
// window's procedure, from the message loop, also under modal dialogs.
#pragma once

#include "pm/types.h"

namespace pm {

class MinuteTimerService {
  public:
    virtual ~MinuteTimerService() = default;
    // Starts (or restarts) timer `id` on `hwnd`. The first tick comes at the
    // whole minute nearest to now + `firstMilliseconds` (never now or
    // earlier), every later one at the next whole minute. Started again from
    // inside its own tick, "now" is the start of the minute the tick came
    // in, so a late tick does not push the next one a minute further.
    // Returns `id`, or 0 when no timer could be made.
    virtual ULONG start(HWND hwnd, ULONG id, ULONG firstMilliseconds) = 0;
    virtual bool stop(HWND hwnd, ULONG id) = 0;
};

}  // namespace pm

ULONG WinStartMinuteTimer(HWND hwnd, ULONG id, ULONG firstMilliseconds);
BOOL WinStopMinuteTimer(HWND hwnd, ULONG id);
