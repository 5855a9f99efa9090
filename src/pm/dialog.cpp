/*
 * Forwards the dialog and control functions to the wired dialog service, which is looked up afresh
 * on each call. CenterDialog alone does its own work, through the window and system value
 * functions.
 */
#include "pm/dialog.h"

#include "pm/services.h"
#include "pm/system_values.h"
#include "pm/window.h"

namespace {
pm::DialogService& dialogs() { return pm::require(pm::services().dialogs, "dialog"); }
}  // namespace

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) {
    return dialogs().dlgBox(parent, owner, proc, dialogId, createParams);
}
BOOL WinDismissDlg(HWND dialog, ULONG result) { return dialogs().dismissDlg(dialog, result); }
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return dialogs().defDlgProc(dialog, msg, mp1, mp2);
}
BOOL WinSetDlgItemText(HWND dialog, USHORT id, const std::string& text) {
    return dialogs().setDlgItemText(dialog, id, text);
}
std::string WinQueryDlgItemText(HWND dialog, USHORT id) { return dialogs().queryDlgItemText(dialog, id); }
BOOL WinSetDlgItemTextLimit(HWND dialog, USHORT id, USHORT limit) { return dialogs().setTextLimit(dialog, id, limit); }
// Any non-zero BOOL enables the control, not just 1.
BOOL WinEnableControl(HWND dialog, USHORT id, BOOL enable) { return dialogs().enableControl(dialog, id, enable != 0); }
BOOL WinSetControlFocus(HWND dialog, USHORT id) { return dialogs().setControlFocus(dialog, id); }
BOOL WinCheckButton(HWND dialog, USHORT id, USHORT state) { return dialogs().checkButton(dialog, id, state); }
USHORT WinQueryButtonCheckstate(HWND dialog, USHORT id) { return dialogs().queryButtonCheckstate(dialog, id); }
SHORT WinInsertLboxItem(HWND dialog, USHORT id, SHORT index, const std::string& text) {
    return dialogs().insertLboxItem(dialog, id, index, text);
}
BOOL WinDeleteAllLboxItems(HWND dialog, USHORT id) { return dialogs().deleteAllLboxItems(dialog, id); }
SHORT WinDeleteLboxItem(HWND dialog, USHORT id, SHORT index) { return dialogs().deleteLboxItem(dialog, id, index); }
SHORT WinQueryLboxCount(HWND dialog, USHORT id) { return dialogs().queryLboxCount(dialog, id); }
SHORT WinQueryLboxSelectedItem(HWND dialog, USHORT id) { return dialogs().queryLboxSelectedItem(dialog, id); }
BOOL WinSelectLboxItem(HWND dialog, USHORT id, SHORT index, BOOL select) {
    return dialogs().selectLboxItem(dialog, id, index, select != 0);
}
std::string WinQueryLboxItemText(HWND dialog, USHORT id, SHORT index) {
    return dialogs().queryLboxItemText(dialog, id, index);
}
BOOL WinSetLboxItemText(HWND dialog, USHORT id, SHORT index, const std::string& text) {
    return dialogs().setLboxItemText(dialog, id, index, text);
}

// Works from the dialog's size at the moment of the call, so a later change of size leaves it off
// centre.
void CenterDialog(HWND dialog) {
    const SWP pos = WinQueryWindowPos(dialog);
    const LONG screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    const LONG screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // Half of the space left over goes on each side. With a screen value of 1024 and a dialog 400
    // wide this is (1026 - 400) / 2 = 313; a dialog 1100 wide gets -37 and sticks out on both
    // sides.
    const auto x = static_cast<SHORT>((screenWidth - pos.cx) / 2);
    // The height is used as it is, without the 2 added to the width: 768 and a dialog 300 high
    // give 234.
    const auto y = static_cast<SHORT>((screenHeight - pos.cy) / 2);
    // Only SWP_MOVE is set, so the zero width and height do not resize the dialog.
    WinSetWindowPos(dialog, NULLHANDLE, x, y, 0, 0, SWP_MOVE);
}
