// Where the bar frame stands: at x 0, as wide as the screen (plus 2), and
// either at the top (y = screenHeight - height + 1) or at the bottom (y = -1).
#pragma once

#include "pm/types.h"
#include "state/state.h"

namespace pennant {

// The bar's y for a bar of `height`: -1 when barAtTop is 0, else the top.
LONG BarY(const State& state, LONG height);

// Moves and sizes the frame by the placement rule with state.barHeight;
// `extraFlags` are added to SWP_MOVE | SWP_SIZE (e.g. SWP_RESTORE).
void PlaceBar(const State& state, ULONG extraFlags = 0);

// Recomputes barHeight from the menu bar's font (never less than the
// system's menu height plus 2), re-places the bar and tells the hook library.
void UpdateBarHeight(State& state);

}  // namespace pennant
