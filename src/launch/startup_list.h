// The startup list's run at start-up.
#pragma once

#include "state/state.h"

namespace pennant {

// Launches each entry in order when launchStartupList is set (an entry whose
// position holds no item is skipped), then clears startupQuiet either way.
void RunStartupList(State& state);

}  // namespace pennant
