// Making room for the bar on a Desktop window at start-up.
#pragma once

#include "bar/bar_state.h"

namespace pennant {

// Maximises every switch-list entry titled exactly "Desktop", then sizes it
// to leave the bar's room at the top.
void ResizeDesktop(const BarMetrics& metrics);

}  // namespace pennant
