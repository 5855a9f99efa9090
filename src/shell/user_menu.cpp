/*
 * Empties a user menu's pull-down and fills it again from the settings. The slot id picks the
 * menu, and the item ids derived from its index serve both the deletion and the insertion.
 */
#include "shell/user_menu.h"

#include "launch/launch_roads.h"
#include "pm/menu_icons.h"
#include "pm/object.h"
#include "pm/window.h"

namespace pennant {

void RebuildUserMenu(const Settings& settings, USHORT menuId, HWND pulldown) {
    if (menuId % 100 != 0) return;
    // Slot 300 gives index 300 / 100 - 1 = 2; slot 0 gives -1 and is turned away below.
    const int menuIndex = menuId / 100 - 1;
    if (menuIndex < 0 || menuIndex >= MAX_MENUS) return;

    // Goes through the ids of all possible items, not just the current count, because the menu may
    // have held more items at the last rebuild.
    for (int k = 0; k < MAX_ITEMS; ++k) WinDeleteMenuItem(pulldown, ItemCommandId(menuIndex, k), 1);

    const int count = settings.menus[menuIndex].itemCount;
    for (int k = 0; k < count && k < MAX_ITEMS; ++k) {
        const MenuItem* item = settings.itemAt(menuIndex, k);
        // An empty slot is passed over without reusing its number, so an id still matches its
        // item's index.
        if (!item) continue;
        MENUITEM entry;
        entry.iPosition = SHORT(MIT_END);
        entry.afStyle = item->isSeparator() ? MIS_SEPARATOR : MIS_TEXT;
        entry.id = ItemCommandId(menuIndex, k);
        WinInsertMenuItem(pulldown, entry, item->isSeparator() ? std::string() : item->name.str());
        // An item that opens a desktop entry shows the entry's icon, as the desktop's own menus do.
        if (!item->isSeparator() && ChooseRoad(*item) == LaunchRoad::WorkplaceObject) {
            const std::string icon = WinQueryObjectIcon(WorkplaceObjectName(*item));
            if (!icon.empty()) WinSetMenuItemIcon(pulldown, entry.id, icon);
        }
    }
}

}  // namespace pennant
