/*
 * Range-checked lookups: command ids become menu and item indexes, and indexes become item records
 * or null.
 */
#include "state/settings.h"

namespace pennant {

MenuItem* Settings::itemAt(int menuIndex, int itemIndex) {
    // Shares the const overload's checks; casting const away is fine because this object is not
    // const.
    return const_cast<MenuItem*>(static_cast<const Settings*>(this)->itemAt(menuIndex, itemIndex));
}

const MenuItem* Settings::itemAt(int menuIndex, int itemIndex) const {
    if (menuIndex < 0 || menuIndex >= menuCount || menuIndex >= MAX_MENUS) return nullptr;
    const UserMenu& menu = menus[menuIndex];
    if (itemIndex < 0 || itemIndex >= menu.itemCount || itemIndex >= MAX_ITEMS) return nullptr;
    return menu.items[itemIndex].get();
}

std::optional<ItemPosition> DecodeItemCommand(USHORT commandId) {
    // 205 gives menu 1, item 4; 200 is a menu's own id.
    if (commandId <= 99 || commandId % 100 == 0) return std::nullopt;
    const int menuIndex = commandId / 100 - 1;
    const int itemIndex = commandId % 100 - 1;
    if (itemIndex >= MAX_ITEMS || menuIndex < 0 || menuIndex >= MAX_MENUS) return std::nullopt;
    return ItemPosition{menuIndex, itemIndex};
}

}  // namespace pennant
