// Puts the chosen picture on the desktop, or takes the bar's picture away.
#pragma once

#include "background/background_state.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

// Shows bitmapPath on the desktop by bitmapStyle while bitmapEnabled is set,
// first removing the picture an earlier call showed; with bitmapEnabled off
// it only removes that picture. A file that cannot be shown is reported in a
// message box owned by `owner` and leaves the desktop as it was. After the Background Bitmap
// dialog.
void ApplyBackground(const BarOptions& options, BackgroundState& background, HWND owner);

// ApplyBackground without the box: false when the file could not be shown,
// for start-up to report once the bar is up. A box's own event loop while
// the bar is still being placed and docked could leave it off the screen.
bool ShowBackground(const BarOptions& options, BackgroundState& background);
void ReportUnloadableBackground(const BarOptions& options, HWND owner);

}  // namespace pennant
