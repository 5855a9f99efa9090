// The user menu table as the Edit Menus dialog changes it: every change
// reaches the bar's slots and titles at once.
#pragma once

#include <string_view>

#include "editor/menu_editing.h"
#include "state/settings.h"

namespace pennant {

// Exchanges menus a and b (any of 0..6, in use or not): all 24 item slots,
// the counts and the names, then the two slots' titles. Each slot keeps its
// own definition and submenu.
void SwapMenus(const MenuEditing& edit, int a, int b);

// Appends a menu named `name` with no items, bringing the next slot back
// into use with its own submenu; it becomes the current menu. The caller
// makes sure there is room.
void AddMenu(const MenuEditing& edit, std::string_view name);

// Removes menu s with its items: the later menus move one place toward the
// front with their items and titles, and the last slot in use is given up.
void RemoveMenu(const MenuEditing& edit, int s);

}  // namespace pennant
