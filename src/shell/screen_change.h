// A monitor plugged in or out, turned or given a new resolution: the bar
// takes the primary screen's new metrics.
#pragma once

#include "state/state.h"

namespace pennant {

// New screen metrics, the bar placed by the rule on them, and the hook told
// (its reserved rows follow the bar).
void FollowScreenChange(State& state);

}  // namespace pennant
