// The Edit Pennant Menus dialog (dialog 5, command 12) and its Add A Menu
// dialog (6): the user menus in bar order, added, removed, moved and opened
// for editing. Every change reaches the table and the bar at once.
#pragma once

#include "editor/menu_editing.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_EDIT_MENUS = 5;
inline constexpr ULONG DLG_ADD_MENU = 6;

// Control ids of dialog 5.
inline constexpr USHORT ID_MENU_LIST = 101;
inline constexpr USHORT ID_MOVE_MENU_LEFT = 110;
inline constexpr USHORT ID_MOVE_MENU_RIGHT = 111;
inline constexpr USHORT ID_REMOVE_MENU = 112;
inline constexpr USHORT ID_ADD_MENU = 113;
inline constexpr USHORT ID_EDIT_MENU = 116;
// Of dialog 6.
inline constexpr USHORT ID_NEW_MENU_NAME = 200;

// Runs the dialog modally, owned by the bar.
void ShowEditMenus(const MenuEditing& edit);

MRESULT EditMenusDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
