// Starting one user-menu item: its parameter prompts, then the road its
// flags choose (desktop object, WIN-OS/2 command file, command shell or
// program), the report of a failure, and the switch to the new task.
#pragma once

#include "launch/launch_state.h"
#include "state/settings.h"

namespace pennant {

// Launches the item at (menuIndex, itemIndex). A position that holds no item
// (or a separator) launches nothing. Reports its own failures; the program
// road's is silent while launch.startupQuiet is set.
void LaunchItem(const Settings& settings, LaunchState& launch, HWND bar, int menuIndex, int itemIndex);

}  // namespace pennant
