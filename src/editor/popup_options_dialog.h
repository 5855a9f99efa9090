// The Pop-Up Menu Options dialog (dialog 20, command 26): the mouse action
// that raises the pop-up menu, whether it is raised, and whether the bar is
// hidden. Closing it any way stores the options, tells the hook library and
// hides or shows the bar.
#pragma once

#include "bar/bar_state.h"
#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_POPUP_OPTIONS = 20;

// Control ids.
inline constexpr USHORT ID_POPUP_CHORD = 201;
inline constexpr USHORT ID_POPUP_BUTTON3 = 202;
inline constexpr USHORT ID_POPUP_ENABLED = 205;
inline constexpr USHORT ID_HIDE_BAR = 206;

// What the dialog works on: the options it stores and the bar it hides or
// shows; WM_INITDLG's mp2 is a PopupOptionsDialog*.
struct PopupOptionsDialog {
    BarOptions& options;
    const BarState& bar;
};

void ShowPopupMenuOptions(BarOptions& options, const BarState& bar);

MRESULT PopupOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
