/*
 * Serves several name dialogs with one procedure: the caller's request supplies the field, the
 * length limit, the room check and the action on the name. The request must outlive the modal
 * call.
 */
#include "editor/name_dialog.h"

#include "editor/field_text.h"
#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"

namespace pennant {

ULONG AskName(HWND owner, ULONG dialogId, const NameRequest& request) {
    return DlgBoxWithData(HWND_DESKTOP, owner, NameDlgProc, dialogId, request);
}

MRESULT NameDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const NameRequest* found = DialogData<const NameRequest>(dialog, msg, mp2);
    if (!found) return WinDefDlgProc(dialog, msg, mp1, mp2);
    const NameRequest& request = *found;
    switch (msg) {
        case WM_INITDLG:
            WinSetDlgItemTextLimit(dialog, request.field, request.limit);
            CenterDialog(dialog);
            return 0;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK) {
                // The table is never overrun, however the dialog was reached.
                if (!request.hasRoom(*request.edit)) {
                    // The cancel result tells the caller that nothing was added.
                    WinDismissDlg(dialog, DID_CANCEL);
                    return 0;
                }
                // The field is read before the dialog is dismissed, while its controls still
                // exist.
                request.take(*request.edit, FieldText(dialog, request.field));
                WinDismissDlg(dialog, DID_OK);
                return 0;
            }
            break;
        default:
            break;
    }
    // Cancel ends up here, and WinDefDlgProc dismisses the dialog with the command's id.
    return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace pennant
