// Loading and saving PENNANT.INI, the whole persistent state.
#pragma once

#include "state/state.h"

namespace pennant {

// Reads the file into the state and applies it to the bar while reading:
// placement, user-menu slots and their names, menu titles, font (then the
// bar height) and colours, and the hook library's options. A missing file
// leaves every value as it is.
void LoadConfiguration(State& state);

// Writes the whole state, with the font and colours read back from the menu.
// On any failure the error box is shown, the old file stays whole and the
// result is false.
bool SaveConfiguration(State& state);

inline constexpr const char* kSaveErrorText =
    "Error writing Pennant configuration file!  Application data was NOT saved!";

}  // namespace pennant
