/*
 * Passes the caller's own FILEDLG by reference to the wired file dialog service.
 */
#include "pm/file_dialog.h"

#include "pm/services.h"

HWND WinFileDlg(HWND parent, HWND owner, FILEDLG& dialog) {
    return pm::require(pm::services().fileDialog, "file dialog").fileDlg(parent, owner, dialog);
}
