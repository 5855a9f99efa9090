// Saving PENNANT.INI from the running bar: the stored settings with the
// menu's font and colours as the menu holds them.
#pragma once

#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

// Writes the whole file. On any failure the error box is shown over the
// bar, the old file stays whole and the result is false.
bool SaveConfiguration(Settings& settings, const FrameWindows& bar);

}  // namespace pennant
