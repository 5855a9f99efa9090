// Ids of the bar menu (menu resource 1) that the shell acts on.
#pragma once

#include "pm/types.h"

namespace pennant {

inline constexpr USHORT ID_PENNANT_MENU = 10;
inline constexpr USHORT ID_EXIT = 11;
inline constexpr USHORT ID_EDIT_MENUS = 12;
inline constexpr USHORT ID_MOVE_BAR = 13;
inline constexpr USHORT ID_PRODUCT_INFORMATION = 14;
inline constexpr USHORT ID_TIME_DATE_OPTIONS = 16;
inline constexpr USHORT ID_SAVE_CONFIGURATION = 17;
inline constexpr USHORT ID_CONFIRM_ON_CLOSE = 18;
inline constexpr USHORT ID_ALTERNATE_MENUS = 19;
inline constexpr USHORT ID_BACKGROUND_BITMAP = 21;
inline constexpr USHORT ID_STARTUP_ITEMS = 22;
inline constexpr USHORT ID_RESIZE_DESKTOP = 23;
inline constexpr USHORT ID_FORCE_ON_TOP = 24;
inline constexpr USHORT ID_POPUP_OPTIONS = 26;
inline constexpr USHORT ID_TASK_LIST = 30;
inline constexpr USHORT ID_FIRST_TASK = 31;
inline constexpr USHORT ID_SHUTDOWN_SYSTEM = 99;
inline constexpr USHORT ID_SWITCH_TO = 901;
inline constexpr USHORT ID_CLOSE_TASK = 902;
inline constexpr USHORT ID_MINIMIZE_TASK = 903;
inline constexpr USHORT ID_MAXIMIZE_TASK = 904;
inline constexpr USHORT ID_HIDE_TASK = 905;
inline constexpr USHORT ID_SHOW_TASK = 906;
// The menu of a right click on the bar (menu resource 11).
inline constexpr USHORT ID_MENU_FONT = 950;
inline constexpr USHORT ID_MENU_COLORS = 951;
inline constexpr USHORT ID_CLOCK = 999;
inline constexpr USHORT ID_TASK_SWITCH_REQUEST = 9998;
inline constexpr USHORT ID_POPUP_REQUEST = 9999;

// The product menu's title in its alternate form: the diamond of code page
// 437 (0x04), shown as its Unicode equivalent.
inline constexpr const char* DIAMOND = "\u2666";

}  // namespace pennant
