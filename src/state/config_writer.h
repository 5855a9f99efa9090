// The text of PENNANT.INI for a state: the rows of the earlier format in
// their fixed order, then the launch reminders' items after them.
#pragma once

#include <string>

#include "state/menu_appearance.h"
#include "state/state.h"

namespace pennant {

// The font and colours come from the menu, not from the state: the menu
// owns them while the program runs.
std::string FormatConfiguration(const State& state, const MenuAppearance& appearance);

// The bytes menuIndex, itemIndex that stand in a launch reminder's text
// row, as files of the earlier format hold them, up to the first NUL.
std::string LaunchPairBytes(const Reminder& reminder);

}  // namespace pennant
