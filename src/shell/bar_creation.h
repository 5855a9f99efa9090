// The bar window as start-up makes it: created minimised with the bar menu,
// its user-menu slots blanked until the configuration fills them.
#pragma once

#include "shell/program.h"

namespace pennant {

// Screen width + 2, screen height, and the menu-bar height + 2 as both the
// bar height and the default bar height.
void QueryScreenMetrics(Program& program);

// Creates the bar ("Pennant", menu 1, the bar window procedure) minimised
// at the top of the screen and keeps its windows in `program.bar.windows`.
void CreateBar(Program& program);

// Saves each user-menu slot's entry as the menu resource made it and turns
// the slot into an empty, disabled, static entry with no pull-down.
void BlankUserMenuSlots(Program& program);

}  // namespace pennant
