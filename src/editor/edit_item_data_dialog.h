// The Edit Item Data dialog (dialog 8): everything one menu item holds. The
// item is changed in place; "~Cancel" and "~Reset" bring back the values it
// had when the dialog opened.
#pragma once

#include "editor/menu_editing.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_EDIT_ITEM_DATA = 8;

// Control ids.
inline constexpr USHORT ID_ITEM_NAME = 300;
inline constexpr USHORT ID_ITEM_PROGRAM = 301;
inline constexpr USHORT ID_ITEM_ARGUMENTS = 302;
inline constexpr USHORT ID_ITEM_DIRECTORY = 303;
inline constexpr USHORT ID_TYPE_DOS_FS = 350;
inline constexpr USHORT ID_TYPE_DOS_WIN = 351;
inline constexpr USHORT ID_TYPE_OS2_FS = 352;
inline constexpr USHORT ID_TYPE_OS2_WIN = 354;
inline constexpr USHORT ID_TYPE_PM = 355;
inline constexpr USHORT ID_TYPE_WPS_OBJECT = 359;
inline constexpr USHORT ID_TYPE_WINOS2_WIN = 284;
inline constexpr USHORT ID_TYPE_WINOS2_FS = 283;
inline constexpr USHORT ID_START_MINIMIZED = 356;
inline constexpr USHORT ID_START_MAXIMIZED = 358;
inline constexpr USHORT ID_USE_WPS_SETTINGS = 360;
inline constexpr USHORT ID_ITEM_SETTINGS = 361;
inline constexpr USHORT ID_FIND_FILE = 401;
inline constexpr USHORT ID_ITEM_RESET = 402;

// Edits the editor's currentItem of its currentMenu in a dialog owned
// by `owner`. The hook library is told force-on-top 0 while it is open and
// the real options again after.
void ShowEditItemData(const MenuEditing& edit, HWND owner);

MRESULT EditItemDataDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
