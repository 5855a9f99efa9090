// The lines of the Launch an Item chooser, the line of a stored target, and
// the target a chosen line names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/settings.h"

namespace pennant {

// Marks an item's line, under its menu's line.
inline constexpr std::string_view kItemLinePrefix = "  - ";

// Each user menu's name, then "  - " and the name of each of its items
// (separators get no line), names as stored.
std::vector<std::string> LaunchChoiceLines(const Settings& settings);

// The line of the item at (menu, item); nothing when that is no item.
std::optional<int> LaunchChoiceLineOf(const Settings& settings, int menuIndex, int itemIndex);

// The item a line names: the last item, in menu then slot order, whose name
// is the line's text after "  - ". Nothing for a menu's line, or a name that
// no item has.
std::optional<ItemPosition> LaunchTargetOfLine(const Settings& settings, std::string_view line);

// Whether a launch reminder's target still names an item.
bool LaunchTargetExists(const Settings& settings, const Reminder& reminder);

}  // namespace pennant
