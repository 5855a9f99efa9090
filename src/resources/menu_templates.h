// Menu templates: the bar menu (1), the task action menu (10) and the menu
// of a right click on the bar (11).
#pragma once

#include <string_view>
#include <vector>

#include "pm/types.h"

namespace pennant {

struct MenuTemplateItem {
    USHORT id = 0;
    std::string_view text;  // "~" marks the mnemonic
    USHORT style = MIS_TEXT;
    USHORT attribute = 0;
    std::vector<MenuTemplateItem> submenu;  // non-empty: a pull-down
};

struct MenuTemplate {
    ULONG id = 0;
    std::vector<MenuTemplateItem> items;
};

inline constexpr ULONG MENU_BAR = 1;
inline constexpr ULONG MENU_TASK_ACTIONS = 10;
inline constexpr ULONG MENU_APPEARANCE = 11;

// The template with resource id `id`, or null.
const MenuTemplate* FindMenuTemplate(ULONG id);

}  // namespace pennant
