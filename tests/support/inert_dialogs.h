// A dialog service whose calls all succeed and do nothing, for doubles that
// script only the calls their tests are about.
#pragma once

#include <string>

#include "pm/dialog.h"

namespace pennant::test {

// Answers each call with a constant and keeps no state, so nothing set is read back: a text given
// to setDlgItemText still reads as empty, and a checked button still reports 0. A double derives
// from it and overrides the calls its test scripts.
class InertDialogs : public pm::DialogService {
  public:
    // The dialog procedure is not run; the caller gets DID_ERROR at once.
    ULONG dlgBox(HWND, HWND, PFNWP, ULONG, void*) override { return DID_ERROR; }
    bool dismissDlg(HWND, ULONG) override { return true; }
    MRESULT defDlgProc(HWND, ULONG, MPARAM, MPARAM) override { return 0; }
    bool setDlgItemText(HWND, USHORT, const std::string&) override { return true; }
    std::string queryDlgItemText(HWND, USHORT) override { return {}; }
    bool setTextLimit(HWND, USHORT, USHORT) override { return true; }
    bool enableControl(HWND, USHORT, bool) override { return true; }
    bool setControlFocus(HWND, USHORT) override { return true; }
    bool checkButton(HWND, USHORT, USHORT) override { return true; }
    USHORT queryButtonCheckstate(HWND, USHORT) override { return 0; }
    SHORT insertLboxItem(HWND, USHORT, SHORT, const std::string&) override { return 0; }
    bool deleteAllLboxItems(HWND, USHORT) override { return true; }
    SHORT deleteLboxItem(HWND, USHORT, SHORT) override { return 0; }
    // A count of 0 and a selection of LIT_NONE agree on an empty list, even after insertLboxItem
    // has returned position 0.
    SHORT queryLboxCount(HWND, USHORT) override { return 0; }
    SHORT queryLboxSelectedItem(HWND, USHORT) override { return LIT_NONE; }
    bool selectLboxItem(HWND, USHORT, SHORT, bool) override { return true; }
    std::string queryLboxItemText(HWND, USHORT, SHORT) override { return {}; }
    bool setLboxItemText(HWND, USHORT, SHORT, const std::string&) override { return true; }
};

}  // namespace pennant::test
