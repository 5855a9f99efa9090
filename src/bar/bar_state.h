// The bar's run-time values: its windows, the user-menu slots as the menu
// resource made them, and the screen and bar sizes it is placed by.
#pragma once

#include <array>

#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

// What the bar is placed by: the screen's size and the bar's height now and
// as the default font makes it.
struct BarMetrics {
    int screenWidth = 0;
    int screenHeight = 0;
    int barHeight = 0;
    int defaultBarHeight = 0;
};

struct BarState {
    FrameWindows windows;  // the bar frame, its client and its menu bar
    // The seven user-menu slots of the menu bar as the menu resource made
    // them, saved at start-up so a slot can be brought back into use.
    std::array<MENUITEM, MAX_MENUS> slotDefinitions{};
    BarMetrics metrics;
};

}  // namespace pennant
