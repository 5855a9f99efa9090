// Icons on menu items, as every menu of a Linux desktop shows them for
// programs: a theme icon (or an image file) at the height of the menu's text.
#pragma once

#include <string>

#include "pm/types.h"

namespace pm {

class MenuIconService {
  public:
    virtual ~MenuIconService() = default;
    // `icon` is a theme icon name or an absolute file; empty takes the icon
    // away. False when the menu has no such item or no such icon is found.
    virtual bool setMenuItemIcon(HWND menu, USHORT id, const std::string& icon) = 0;
};

}  // namespace pm

// Without a service wired menus show no icons, and this does nothing.
BOOL WinSetMenuItemIcon(HWND menu, USHORT id, const std::string& icon);
