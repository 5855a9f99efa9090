/*
 * Shows the bar options as buttons and, on any command, writes them back, passes them to the hook
 * and shows or hides the bar. Two of the controls enable or disable each other, which is worked
 * out again after each change.
 */
#include "editor/popup_options_dialog.h"

#include "bar/bar_operations.h"
#include "editor/check_marks.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The bar can be hidden only while the pop-up is enabled, and the pop-up
// cannot be switched off while the bar is hidden.
void UpdateEnabledStates(HWND dialog) {
    // With the pop-up on and the bar hidden, the pop-up box is disabled until the bar is shown
    // again.
    WinEnableControl(dialog, ID_POPUP_ENABLED, !IsChecked(dialog, ID_HIDE_BAR));
    WinEnableControl(dialog, ID_HIDE_BAR, IsChecked(dialog, ID_POPUP_ENABLED));
}

void InitPopupOptions(HWND dialog, const BarOptions& options) {
    CenterDialog(dialog);
    SetChecked(dialog, ID_POPUP_CHORD, options.popupTrigger == POPUP_CHORD);
    SetChecked(dialog, ID_POPUP_BUTTON3, options.popupTrigger == POPUP_BUTTON3);
    SetChecked(dialog, ID_HIDE_BAR, options.hideBar == 1);
    SetChecked(dialog, ID_POPUP_ENABLED, options.popupEnabled == 1);
    // Comes after the boxes are set, because it reads their state.
    UpdateEnabledStates(dialog);
}

// OK, Enter and Esc alike.
void StoreAndApply(HWND dialog, PopupOptionsDialog& data) {
    BarOptions& options = data.options;
    // If neither button is checked, the stored trigger stays as it was.
    if (IsChecked(dialog, ID_POPUP_CHORD)) options.popupTrigger = POPUP_CHORD;
    if (IsChecked(dialog, ID_POPUP_BUTTON3)) options.popupTrigger = POPUP_BUTTON3;
    options.hideBar = IsChecked(dialog, ID_HIDE_BAR) ? 1 : 0;
    options.popupEnabled = IsChecked(dialog, ID_POPUP_ENABLED) ? 1 : 0;
    // The options must be stored by now, as this call passes them on.
    PassHookOptions(options, data.bar.metrics);
    // Without move or size flags the zeros are ignored; only visibility changes.
    WinSetWindowPos(data.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, options.hideBar == 1 ? SWP_HIDE : SWP_SHOW);
    WinDismissDlg(dialog, 1);
}

}  // namespace

void ShowPopupMenuOptions(BarOptions& options, const BarState& bar) {
    PopupOptionsDialog data{options, bar};
    DlgBoxWithData(HWND_DESKTOP, bar.windows.client, PopupOptionsDlgProc, DLG_POPUP_OPTIONS, data);
}

MRESULT PopupOptionsDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    PopupOptionsDialog* data = DialogData<PopupOptionsDialog>(dialog, msg, mp2);
    if (!data) return WinDefDlgProc(dialog, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG:
            InitPopupOptions(dialog, data->options);
            return 0;
        case WM_CONTROL:
            // Runs for every notification, whichever control sent it.
            UpdateEnabledStates(dialog);
            break;
        case WM_COMMAND:
            StoreAndApply(dialog, *data);
            return 0;
        default:
            break;
    }
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
