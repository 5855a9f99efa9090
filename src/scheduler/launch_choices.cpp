#include "scheduler/launch_choices.h"

namespace pennant {

namespace {

const MenuItem* NamedItem(const State& state, int menuIndex, int itemIndex) {
    const MenuItem* item = state.itemAt(menuIndex, itemIndex);
    return item && !item->isSeparator() ? item : nullptr;
}

}  // namespace

std::vector<std::string> LaunchChoiceLines(const State& state) {
    std::vector<std::string> lines;
    for (int m = 0; m < state.menuCount; ++m) {
        lines.push_back(state.menus[m].name.str());
        for (int j = 0; j < state.menus[m].itemCount; ++j) {
            if (const MenuItem* item = NamedItem(state, m, j))
                lines.push_back(std::string(kItemLinePrefix) + item->name.str());
        }
    }
    return lines;
}

std::optional<int> LaunchChoiceLineOf(const State& state, int menuIndex, int itemIndex) {
    if (!NamedItem(state, menuIndex, itemIndex)) return std::nullopt;
    int line = 0;
    for (int m = 0; m < state.menuCount; ++m) {
        ++line;  // the menu's own line
        for (int j = 0; j < state.menus[m].itemCount; ++j) {
            if (m == menuIndex && j == itemIndex) return line;
            if (NamedItem(state, m, j)) ++line;
        }
    }
    return std::nullopt;
}

std::optional<ItemPosition> LaunchTargetOfLine(const State& state, std::string_view line) {
    if (!line.starts_with(kItemLinePrefix)) return std::nullopt;
    const std::string_view name = line.substr(kItemLinePrefix.size());
    std::optional<ItemPosition> target;
    for (int m = 0; m < state.menuCount; ++m) {
        for (int j = 0; j < state.menus[m].itemCount; ++j) {
            const MenuItem* item = NamedItem(state, m, j);
            if (item && item->name.view() == name) target = ItemPosition{m, j};
        }
    }
    return target;
}

bool LaunchTargetExists(const State& state, const Reminder& reminder) {
    return NamedItem(state, reminder.menuIndex, reminder.itemIndex) != nullptr;
}

}  // namespace pennant
