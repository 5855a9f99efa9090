// The hourly chime: the chime file played once at the top of each hour.
#pragma once

#include <ctime>

#include "clock/clock_state.h"
#include "state/settings.h"

namespace pennant {

// A minute tick's part of the chime at `now`: half past re-arms it; the top
// of the hour plays chimePath once when the chime is enabled.
void PlayHourlyChime(ClockState& clock, const BarOptions& options, const std::tm& now);

}  // namespace pennant
