// The text of PENNANT.INI for the settings: the rows of the earlier format in
// their fixed order, then the launch reminders' items after them.
#pragma once

#include <string>

#include "state/settings.h"

namespace pennant {

std::string FormatConfiguration(const Settings& settings);

// The bytes menuIndex, itemIndex that stand in a launch reminder's text
// row, as files of the earlier format hold them, up to the first NUL.
std::string LaunchPairBytes(const Reminder& reminder);

}  // namespace pennant
