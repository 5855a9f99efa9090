#include "editor/popup_options_dialog.h"

#include "bar/bar_operations.h"
#include "editor/dialog_access.h"
#include "pm/dialog.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The bar can be hidden only while the pop-up is enabled, and the pop-up
// cannot be switched off while the bar is hidden.
void UpdateEnabledStates(HWND dialog) {
    WinEnableControl(dialog, ID_POPUP_ENABLED, !IsChecked(dialog, ID_HIDE_BAR));
    WinEnableControl(dialog, ID_HIDE_BAR, IsChecked(dialog, ID_POPUP_ENABLED));
}

void InitPopupOptions(HWND dialog, const State& state) {
    CenterDialog(dialog);
    SetChecked(dialog, ID_POPUP_CHORD, state.options.popupTrigger == POPUP_CHORD);
    SetChecked(dialog, ID_POPUP_BUTTON3, state.options.popupTrigger == POPUP_BUTTON3);
    SetChecked(dialog, ID_HIDE_BAR, state.options.hideBar == 1);
    SetChecked(dialog, ID_POPUP_ENABLED, state.options.popupEnabled == 1);
    UpdateEnabledStates(dialog);
}

// OK, Enter and Esc alike.
void StoreAndApply(HWND dialog, State& state) {
    BarOptions& options = state.options;
    if (IsChecked(dialog, ID_POPUP_CHORD)) options.popupTrigger = POPUP_CHORD;
    if (IsChecked(dialog, ID_POPUP_BUTTON3)) options.popupTrigger = POPUP_BUTTON3;
    options.hideBar = IsChecked(dialog, ID_HIDE_BAR) ? 1 : 0;
    options.popupEnabled = IsChecked(dialog, ID_POPUP_ENABLED) ? 1 : 0;
    PassHookOptions(state);
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, options.hideBar == 1 ? SWP_HIDE : SWP_SHOW);
    WinDismissDlg(dialog, 1);
}

}  // namespace

void ShowPopupMenuOptions(State& state) {
    WinDlgBox(HWND_DESKTOP, state.bar.client, PopupOptionsDlgProc, DLG_POPUP_OPTIONS, &state);
}

MRESULT PopupOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG: {
            State& state = *reinterpret_cast<State*>(mp2);
            WinSetWindowPtr(dialog, &state);
            InitPopupOptions(dialog, state);
            return 0;
        }
        case WM_CONTROL:
            UpdateEnabledStates(dialog);
            break;
        case WM_COMMAND:
            StoreAndApply(dialog, DialogState(dialog));
            return 0;
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
