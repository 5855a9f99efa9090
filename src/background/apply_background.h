// Puts the chosen picture on the desktop, or takes the bar's picture away.
#pragma once

#include "background/background_state.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

// Shows bitmapPath on the desktop by bitmapStyle while bitmapEnabled is set,
// first removing the picture an earlier call showed; with bitmapEnabled off
// it only removes that picture. The picture is read without holding the
// bar: it appears once it has been read, or a message box owned by `owner`
// says that it could not be shown, and the desktop stays as it was. At
// start-up and after the Background Bitmap dialog.
void ApplyBackground(const BarOptions& options, BackgroundState& background, HWND owner);

// Start-up holds the box back until the bar is placed and docked (a box's
// own event loop meanwhile could leave the bar off the screen): held, an
// unloadable picture is only noted; released, one noted is reported now and
// any later one when it is known.
void HoldBackgroundReports(BackgroundState& background);
void ReleaseBackgroundReports(BackgroundState& background, HWND owner);

}  // namespace pennant
