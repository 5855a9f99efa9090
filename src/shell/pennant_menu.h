// The "~Pennant" pull-down and the titles of the bar's two own pull-downs.
#pragma once

#include "state/state.h"

namespace pennant {

// Fills the pull-down as it opens: the move item's text, the check marks
// of the options, and item 23 enabled only with the bar at the top.
void FillPennantMenu(const State& state, HWND pulldown);

// Titles the menu bar's pull-downs 10 and 30 by `fullMenuTitles`: "~Pennant"
// and "~Task List", or the diamond and "~Tasks".
void SetBarMenuTitles(const State& state);

}  // namespace pennant
