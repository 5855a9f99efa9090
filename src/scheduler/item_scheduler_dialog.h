// The Item Scheduler dialog (dialog 14), opened by the clock item (999).
#pragma once

#include "state/state.h"

namespace pennant {

void ShowItemScheduler(State& state);

}  // namespace pennant
