// The "Startup List..." dialog (dialog 13): edits the startup list in place
// and stores the launch check box when "~Done" is pressed.
#pragma once

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_STARTUP_LIST = 13;

// Control ids.
inline constexpr USHORT ID_STARTUP_AVAILABLE = 200;
inline constexpr USHORT ID_STARTUP_CURRENT = 202;
inline constexpr USHORT ID_STARTUP_LAUNCH = 203;
inline constexpr USHORT ID_STARTUP_UP = 204;
inline constexpr USHORT ID_STARTUP_DOWN = 205;
inline constexpr USHORT ID_STARTUP_CLEAR = 208;
inline constexpr USHORT ID_STARTUP_REMOVE = 209;
inline constexpr USHORT ID_STARTUP_ADD = 211;

// The line of the current list for an entry whose position holds no item.
inline constexpr const char* kMissingItemLine = "(missing item)";

// Runs the dialog modally, owned by the bar.
// What the dialog works on: the startup list and the bar that owns it and
// its boxes; WM_INITDLG's mp2 is a StartupListDialog*.
struct StartupListDialog {
    Settings& settings;
    HWND bar;
};

void ShowStartupList(Settings& settings, HWND bar);

MRESULT StartupListDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
