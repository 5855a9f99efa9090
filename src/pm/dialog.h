// Modal dialogs built from the templates in resources/, and their controls.
//
// A dialog procedure gets WM_INITDLG (mp2: the creation data), WM_COMMAND
// (mp1: the button id; Esc arrives as DID_CANCEL), WM_CONTROL (mp1: control id
// and notification code) and WM_TIMER. What it does not handle it passes to
// WinDefDlgProc, which ends the dialog on WM_COMMAND with the command's id.
#pragma once

#include <string>

#include "pm/types.h"

// Notification codes carried in WM_CONTROL.
inline constexpr USHORT BN_CLICKED = 1;
inline constexpr USHORT EN_CHANGE = 4;
inline constexpr USHORT LN_SELECT = 1;
inline constexpr USHORT LN_ENTER = 5;

// Button check states.
inline constexpr USHORT BST_UNCHECKED = 0;
inline constexpr USHORT BST_CHECKED = 1;

// List box positions.
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;

namespace pm {

class DialogService {
  public:
    virtual ~DialogService() = default;
    // Runs dialog `dialogId` modally and returns the result it was dismissed with.
    virtual ULONG dlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) = 0;
    virtual bool dismissDlg(HWND dialog, ULONG result) = 0;
    virtual MRESULT defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) = 0;

    virtual bool setDlgItemText(HWND dialog, USHORT id, const std::string& text) = 0;
    virtual std::string queryDlgItemText(HWND dialog, USHORT id) = 0;
    virtual bool setTextLimit(HWND dialog, USHORT id, USHORT limit) = 0;
    virtual bool enableControl(HWND dialog, USHORT id, bool enable) = 0;
    virtual bool setControlFocus(HWND dialog, USHORT id) = 0;

    virtual bool checkButton(HWND dialog, USHORT id, USHORT state) = 0;
    virtual USHORT queryButtonCheckstate(HWND dialog, USHORT id) = 0;

    virtual SHORT insertLboxItem(HWND dialog, USHORT id, SHORT index, const std::string& text) = 0;
    virtual bool deleteAllLboxItems(HWND dialog, USHORT id) = 0;
    virtual SHORT deleteLboxItem(HWND dialog, USHORT id, SHORT index) = 0;
    virtual SHORT queryLboxCount(HWND dialog, USHORT id) = 0;
    virtual SHORT queryLboxSelectedItem(HWND dialog, USHORT id) = 0;
    virtual bool selectLboxItem(HWND dialog, USHORT id, SHORT index, bool select) = 0;
    virtual std::string queryLboxItemText(HWND dialog, USHORT id, SHORT index) = 0;
    virtual bool setLboxItemText(HWND dialog, USHORT id, SHORT index, const std::string& text) = 0;
};

}  // namespace pm

ULONG WinDlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams);
BOOL WinDismissDlg(HWND dialog, ULONG result);
MRESULT WinDefDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND dialog, USHORT id, const std::string& text);
std::string WinQueryDlgItemText(HWND dialog, USHORT id);
BOOL WinSetDlgItemTextLimit(HWND dialog, USHORT id, USHORT limit);
BOOL WinEnableControl(HWND dialog, USHORT id, BOOL enable);
BOOL WinSetControlFocus(HWND dialog, USHORT id);
BOOL WinCheckButton(HWND dialog, USHORT id, USHORT state);
USHORT WinQueryButtonCheckstate(HWND dialog, USHORT id);
SHORT WinInsertLboxItem(HWND dialog, USHORT id, SHORT index, const std::string& text);
BOOL WinDeleteAllLboxItems(HWND dialog, USHORT id);
SHORT WinDeleteLboxItem(HWND dialog, USHORT id, SHORT index);
SHORT WinQueryLboxCount(HWND dialog, USHORT id);
SHORT WinQueryLboxSelectedItem(HWND dialog, USHORT id);
BOOL WinSelectLboxItem(HWND dialog, USHORT id, SHORT index, BOOL select);
std::string WinQueryLboxItemText(HWND dialog, USHORT id, SHORT index);
BOOL WinSetLboxItemText(HWND dialog, USHORT id, SHORT index, const std::string& text);

// Moves a dialog to the centre of the screen; every dialog does this on WM_INITDLG.
void CenterDialog(HWND dialog);
