/*
 * Forwards starting and stopping to the minute-timer service; a timer is told apart by window and
 * id together.
 */
#include "pm/minute_timer.h"

#include "pm/services.h"

namespace {
pm::MinuteTimerService& timers() { return pm::require(pm::services().minuteTimer, "minute timer"); }
}  // namespace

ULONG WinStartMinuteTimer(HWND hwnd, ULONG id, ULONG firstMilliseconds) {
    return timers().start(hwnd, id, firstMilliseconds);
}
BOOL WinStopMinuteTimer(HWND hwnd, ULONG id) { return timers().stop(hwnd, id); }
