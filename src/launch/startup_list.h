// The startup list's run at start-up.
#pragma once

#include "launch/launch_state.h"
#include "state/settings.h"

namespace pennant {

// Launches each entry in order when launchStartupList is set (an entry whose
// position holds no item is skipped), then clears startupQuiet either way.
void RunStartupList(const Settings& settings, LaunchState& launch, HWND bar);

}  // namespace pennant
