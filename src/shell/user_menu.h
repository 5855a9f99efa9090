// A user menu's pull-down, rebuilt from its items each time it opens.
#pragma once

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

// `menuId` is the slot id s = 100 * (m + 1); the items become s + 1 onward,
// a separator for an item without a name; an item that opens a desktop
// entry shows the entry's icon.
void RebuildUserMenu(const Settings& settings, USHORT menuId, HWND pulldown);

}  // namespace pennant
