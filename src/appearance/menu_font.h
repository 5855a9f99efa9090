// "Font...": the bar menu's font, chosen with the platform's font chooser,
// kept in the options that PENNANT.INI stores and shown on the menu from
// there.
#pragma once

#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

// Runs the font chooser over the bar, starting at the stored font (none: the
// font the menu shows). A choice is stored and set on the menu, whose bar
// takes the new height; a cancel changes nothing.
void ChooseMenuFont(BarOptions& options, const FrameWindows& bar);

}  // namespace pennant
