// Saving PENNANT.INI from the running bar, with the error box over it.
#pragma once

#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

// Writes the whole file. On any failure the error box is shown over the
// bar, the old file stays whole and the result is false.
bool SaveConfiguration(const Settings& settings, const FrameWindows& bar);

}  // namespace pennant
