// The options the hook library is told: bar at the top, bar height, force on
// top, pop-up enabled and the pop-up's mouse trigger.
#pragma once

#include "pm/hook.h"
#include "state/state.h"

namespace pennant {

// 1 if barAtTop is 1 else 0, barHeight, 1 if forceOnTop is 1 else 0,
// popupEnabled, popupTrigger.
pm::HookOptions CurrentHookOptions(const State& state);

// HookSetOptions with the current options.
void PassHookOptions(const State& state);

}  // namespace pennant
