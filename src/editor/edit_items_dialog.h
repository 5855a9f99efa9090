// The Edit Items dialog (dialog 7) and its Add An Item dialog (9): the name
// and entries of the current menu. Entry changes take effect at once; the
// name only with "~Done".
#pragma once

#include "editor/menu_editing.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_EDIT_ITEMS = 7;
inline constexpr ULONG DLG_ADD_ITEM = 9;

// Control ids of dialog 7.
inline constexpr USHORT ID_MENU_NAME = 200;
inline constexpr USHORT ID_ITEM_LIST = 210;
inline constexpr USHORT ID_REMOVE_ITEM = 220;
inline constexpr USHORT ID_MOVE_ITEM_UP = 221;
inline constexpr USHORT ID_MOVE_ITEM_DOWN = 222;
inline constexpr USHORT ID_EDIT_ITEM = 223;
inline constexpr USHORT ID_INSERT_SEPARATOR = 309;
inline constexpr USHORT ID_ADD_ITEM = 375;
// Of dialog 9.
inline constexpr USHORT ID_NEW_ITEM_NAME = 300;

// Edits the editor's currentMenu (one in use), in a dialog owned by `owner`.
void ShowEditItems(const MenuEditing& edit, HWND owner);

MRESULT EditItemsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
