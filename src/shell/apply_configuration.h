// Start-up's loading of PENNANT.INI: the program reads the file, then the bar
// takes on what it held.
#pragma once

#include "shell/program.h"
#include "state/configuration.h"

namespace pennant {

// Applies the groups loading reached in the file's order: placement, the
// user-menu slots, the font (then the bar height), the titles and the
// colours. The hook library is told as the rows came in: after placement,
// after the font, after the desktop options and at the end, each time with
// the options read so far and `beforeLoading`'s for the rest.
void ApplyLoadedConfiguration(Program& program, const LoadedGroups& loaded, const BarOptions& beforeLoading);

// LoadConfiguration, then ApplyLoadedConfiguration; returns what loading reached.
LoadedGroups LoadAndApplyConfiguration(Program& program);

}  // namespace pennant
