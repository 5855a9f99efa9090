/*
 * Forwards to the menu-icon service; a missing service and a refused icon both return false.
 */
#include "pm/menu_icons.h"

#include "pm/services.h"

BOOL WinSetMenuItemIcon(HWND menu, USHORT id, const std::string& icon) {
    pm::MenuIconService* service = pm::services().menuIcons;
    return service && service->setMenuItemIcon(menu, id, icon);
}
