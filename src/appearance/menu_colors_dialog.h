// "Colors..." (dialog 21): the colours of the bar's menu that show on this
// platform, each changed with the platform's colour chooser or given back to
// the desktop's default. The options that PENNANT.INI stores hold them and
// the menu is set from there, at once.
#pragma once

#include <string>

#include "pm/types.h"
#include "pm/window.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_MENU_COLORS = 21;

// Control ids of dialog 21.
inline constexpr USHORT IDC_COLOR_LIST = 100;
inline constexpr USHORT IDC_CHANGE_COLOR = 101;
inline constexpr USHORT IDC_DEFAULT_COLOR = 102;

// A colour's name as the list shows it ("Menu background"); `k` counts in
// kMenuColorIds order.
const char* MenuColorName(int k);

// The list line of colour `k`: its name, then its value as #rrggbb or
// "(default)" when none is set.
std::string MenuColorLine(int k, std::int32_t rgb);

// Runs the dialog over the bar until it is closed.
void ShowMenuColors(BarOptions& options, const FrameWindows& bar);

MRESULT MenuColorsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
