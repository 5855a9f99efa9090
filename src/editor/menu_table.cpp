#include "editor/menu_table.h"

#include <string>
#include <utility>

#include "bar/bar_operations.h"

namespace pennant {

void SwapMenus(State& state, int a, int b) {
    UserMenu& first = state.menus[a];
    UserMenu& second = state.menus[b];
    for (int k = 0; k < MAX_ITEMS; ++k) std::swap(first.items[k], second.items[k]);
    std::swap(first.itemCount, second.itemCount);
    const std::string scratch = first.name.str();
    first.name = second.name.view();
    second.name = scratch;
    SetUserMenuTitle(state, a);
    SetUserMenuTitle(state, b);
}

void AddMenu(State& state, std::string_view name) {
    const int n = state.menuCount;
    UserMenu& menu = state.menus[n];
    menu.name = name;
    menu.itemCount = 0;
    ActivateUserMenuSlot(state, n);
    state.currentMenu = n;
    state.menuCount = n + 1;
}

void RemoveMenu(State& state, int s) {
    const int n = state.menuCount;
    // Walk the removed menu to the last index; the later ones move forward.
    for (int k = s + 1; k < MAX_MENUS; ++k) SwapMenus(state, k - 1, k);
    UserMenu& removed = state.menus[MAX_MENUS - 1];
    for (auto& item : removed.items) item.reset();
    removed.itemCount = 0;
    removed.name.clear();
    BlankUserMenuSlot(state, n - 1);
    SetUserMenuTitle(state, MAX_MENUS - 1);  // the removed menu's title is gone with it
    state.menuCount = n - 1;
}

}  // namespace pennant
