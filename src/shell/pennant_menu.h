// The "~Pennant" pull-down as it opens.
#pragma once

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

// Fills the pull-down as it opens: the move item's text, the check marks
// of the options, and item 23 enabled only with the bar at the top.
void FillPennantMenu(const BarOptions& options, HWND pulldown);

}  // namespace pennant
