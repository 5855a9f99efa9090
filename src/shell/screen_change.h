// A monitor plugged in or out, turned or given a new resolution: the bar
// takes the primary screen's new metrics.
#pragma once

#include "bar/bar_state.h"
#include "state/settings.h"

namespace pennant {

// New screen metrics, the bar placed by the rule on them, and the hook told
// (its reserved rows follow the bar).
void FollowScreenChange(const BarOptions& options, BarState& bar);

}  // namespace pennant
