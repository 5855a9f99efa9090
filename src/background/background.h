// The desktop background bitmap.
#pragma once

#include "state/state.h"

namespace pennant {

// Sets (or removes) the desktop background by bitmapEnabled, bitmapStyle
// and bitmapPath; at start-up and after the Background Bitmap dialog.
void ApplyBackground(State& state);

// The Background Bitmap dialog (dialog 12, command 21).
void ShowBackgroundBitmap(State& state);

}  // namespace pennant
