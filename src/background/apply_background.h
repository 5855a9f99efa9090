// Puts the chosen picture on the desktop, or takes the bar's picture away.
#pragma once

#include "state/state.h"

namespace pennant {

// Shows bitmapPath on the desktop by bitmapStyle while bitmapEnabled is set,
// first removing the picture an earlier call showed; with bitmapEnabled off
// it only removes that picture. A file that cannot be shown is reported in a
// message box and leaves the desktop as it was. At start-up and after the
// Background Bitmap dialog.
void ApplyBackground(State& state);

}  // namespace pennant
