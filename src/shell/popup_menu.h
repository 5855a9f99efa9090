// The pop-up menu request (9999): the bar menu, loaded afresh, at the pointer.
#pragma once

#include "shell/program.h"

namespace pennant {

// Destroys the previous pop-up, loads menu 1 again with the user menus'
// names in its slots (slots past `menuCount` removed) and the clock text,
// and shows it at the pointer, owned by the menu bar.
void ShowPopupMenu(Program& program);

// A right click on the bar: the menu of its font and colours where the
// pointer is.
void ShowAppearanceMenu(Program& program);

// User menu `menuIndex` (0-based) alone, from a fresh copy of menu 1, at the
// pointer; the alarm when there is no such menu.
void ShowUserMenuPopup(Program& program, int menuIndex);

}  // namespace pennant
