/*
 * Shows a modal dialog that needs no state of its own and closes on the first command.
 */
#include "shell/product_information.h"

#include "pm/dialog.h"

namespace pennant {

MRESULT ProductInformationDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            CenterDialog(dialog);
            // Returning 0 leaves the initial focus to the dialog's default.
            return 0;
        case WM_COMMAND:
            WinDismissDlg(dialog, 1);
            return 0;
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

void ShowProductInformation(HWND owner) {
    // Returns only after the dialog is dismissed; its result is always the same for a command, so
    // it is not used.
    WinDlgBox(HWND_DESKTOP, owner, ProductInformationDlgProc, DLG_PRODUCT_INFORMATION, nullptr);
}

}  // namespace pennant
