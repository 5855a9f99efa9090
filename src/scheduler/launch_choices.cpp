/*
 * Maps between user-menu items and the text lines of a list. Building the lines, counting to an
 * item's line and searching for a chosen line's name walk the menus in the same order and pass
 * over separators through NamedItem. That shared walk keeps counted line numbers in step with the
 * list, so change them together.
 */
#include "scheduler/launch_choices.h"

namespace pennant {

namespace {

// Null for a separator as well as for a position where itemAt finds no item.
const MenuItem* NamedItem(const Settings& settings, int menuIndex, int itemIndex) {
    const MenuItem* item = settings.itemAt(menuIndex, itemIndex);
    return item && !item->isSeparator() ? item : nullptr;
}

}  // namespace

std::vector<std::string> LaunchChoiceLines(const Settings& settings) {
    std::vector<std::string> lines;
    for (int m = 0; m < settings.menuCount; ++m) {
        lines.push_back(settings.menus[m].name.str());
        for (int j = 0; j < settings.menus[m].itemCount; ++j) {
            if (const MenuItem* item = NamedItem(settings, m, j))
                lines.push_back(std::string(kItemLinePrefix) + item->name.str());
        }
    }
    return lines;
}

std::optional<int> LaunchChoiceLineOf(const Settings& settings, int menuIndex, int itemIndex) {
    if (!NamedItem(settings, menuIndex, itemIndex)) return std::nullopt;
    int line = 0;
    for (int m = 0; m < settings.menuCount; ++m) {
        ++line;  // the menu's own line
        for (int j = 0; j < settings.menus[m].itemCount; ++j) {
            if (m == menuIndex && j == itemIndex) return line;
            if (NamedItem(settings, m, j)) ++line;
        }
    }
    return std::nullopt;
}

std::optional<ItemPosition> LaunchTargetOfLine(const Settings& settings, std::string_view line) {
    if (!line.starts_with(kItemLinePrefix)) return std::nullopt;
    const std::string_view name = line.substr(kItemLinePrefix.size());
    std::optional<ItemPosition> target;
    for (int m = 0; m < settings.menuCount; ++m) {
        for (int j = 0; j < settings.menus[m].itemCount; ++j) {
            const MenuItem* item = NamedItem(settings, m, j);
            if (item && item->name.view() == name) target = ItemPosition{m, j};
        }
    }
    return target;
}

bool LaunchTargetExists(const Settings& settings, const Reminder& reminder) {
    return NamedItem(settings, reminder.menuIndex, reminder.itemIndex) != nullptr;
}

}  // namespace pennant
