/*
 * Keeps the user menus packed at the front of a fixed table and the bar's slots matched to them.
 * Removal is built from neighbour swaps, so titles follow along.
 */
#include "editor/menu_table.h"

#include <string>
#include <utility>

#include "bar/bar_operations.h"

namespace pennant {

void SwapMenus(const MenuEditing& edit, int a, int b) {
    UserMenu& first = edit.settings.menus[a];
    UserMenu& second = edit.settings.menus[b];
    for (int k = 0; k < MAX_ITEMS; ++k) std::swap(first.items[k], second.items[k]);
    std::swap(first.itemCount, second.itemCount);
    const std::string scratch = first.name.str();
    first.name = second.name.view();
    second.name = scratch;
    // Titles are set last, once both names are in place.
    SetUserMenuTitle(edit.settings, edit.bar.windows.menu, a);
    SetUserMenuTitle(edit.settings, edit.bar.windows.menu, b);
}

void AddMenu(const MenuEditing& edit, std::string_view name) {
    const int n = edit.settings.menuCount;
    UserMenu& menu = edit.settings.menus[n];
    menu.name = name;
    menu.itemCount = 0;
    // The slot is activated after its name and count are filled in.
    ActivateUserMenuSlot(edit.settings, edit.bar, n);
    edit.editor.currentMenu = n;
    edit.settings.menuCount = n + 1;
}

void RemoveMenu(const MenuEditing& edit, int s) {
    const int n = edit.settings.menuCount;
    // Walk the removed menu to the last index; the later ones move forward.
    for (int k = s + 1; k < MAX_MENUS; ++k) SwapMenus(edit, k - 1, k);
    UserMenu& removed = edit.settings.menus[MAX_MENUS - 1];
    for (auto& item : removed.items) item.reset();
    removed.itemCount = 0;
    removed.name.clear();
    // The slot given up is the last one in use, not the removed one: removing menu 0 of 3 blanks
    // slot 2.
    BlankUserMenuSlot(edit.bar, n - 1);
    SetUserMenuTitle(edit.settings, edit.bar.windows.menu, MAX_MENUS - 1);  // the removed menu's title is gone with it
    edit.settings.menuCount = n - 1;
}

}  // namespace pennant
