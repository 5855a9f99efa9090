#include "editor/menu_table.h"

#include <string>
#include <utility>

#include "pm/window.h"

namespace pennant {

namespace {

void SetSlotTitle(const State& state, int k) {
    WinSetMenuItemText(state.bar.menu, MenuCommandId(k), state.menus[k].name.str());
}

void ActivateSlot(const State& state, int k) {
    MENUITEM definition = state.slotDefinitions[k];
    definition.afStyle = 0;
    definition.afAttribute = 0;
    WinSetMenuItem(state.bar.menu, definition, 1);
}

void GiveUpSlot(State& state, int k) {
    if (const auto current = WinQueryMenuItem(state.bar.menu, MenuCommandId(k), 1)) {
        state.slotDefinitions[k] = *current;
        MENUITEM blank = *current;
        blank.afStyle = MIS_STATIC;
        blank.afAttribute = MIA_DISABLED;
        blank.hwndSubMenu = NULLHANDLE;
        WinSetMenuItem(state.bar.menu, blank, 1);
    }
}

}  // namespace

void SwapMenus(State& state, int a, int b) {
    UserMenu& first = state.menus[a];
    UserMenu& second = state.menus[b];
    for (int k = 0; k < MAX_ITEMS; ++k) std::swap(first.items[k], second.items[k]);
    std::swap(first.itemCount, second.itemCount);
    const std::string scratch = first.name.str();
    first.name = second.name.view();
    second.name = scratch;
    SetSlotTitle(state, a);
    SetSlotTitle(state, b);
}

void AddMenu(State& state, std::string_view name) {
    const int n = state.menuCount;
    UserMenu& menu = state.menus[n];
    menu.name = name;
    menu.itemCount = 0;
    ActivateSlot(state, n);
    SetSlotTitle(state, n);
    state.currentMenu = n;
    state.menuCount = n + 1;
}

void RemoveMenu(State& state, int s) {
    const int n = state.menuCount;
    WinSetMenuItemText(state.bar.menu, MenuCommandId(s), "");
    // Walk the removed menu to the last index; the later ones move forward.
    for (int k = s + 1; k < MAX_MENUS; ++k) SwapMenus(state, k - 1, k);
    UserMenu& removed = state.menus[MAX_MENUS - 1];
    for (auto& item : removed.items) item.reset();
    removed.itemCount = 0;
    removed.name.clear();
    GiveUpSlot(state, n - 1);
    WinSetMenuItemText(state.bar.menu, MenuCommandId(MAX_MENUS - 1), "");
    state.menuCount = n - 1;
}

}  // namespace pennant
