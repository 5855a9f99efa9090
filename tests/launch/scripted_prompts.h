// Answers parameter prompts without widgets: each WinDlgBox runs the dialog
// procedure's WM_INITDLG, types the next scripted answer into the entry
// field and presses the scripted button, noting what the prompt showed.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "pm/dialog.h"
#include "support/fake_windows.h"

namespace pennant::test {

struct PromptSeen {
    ULONG dialogId = 0;
    HWND owner = NULLHANDLE;
    std::string title;
    std::string text;
    USHORT entryLimit = 0;
    bool entryEmptyAtStart = true;
};

struct PromptAnswer {
    std::string typed;
    ULONG button = DID_OK;
};

class ScriptedPrompts : public pm::DialogService {
  public:
    explicit ScriptedPrompts(FakeWindows& windows) : windows_(windows) {}

    ULONG dlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) override;
    bool dismissDlg(HWND dialog, ULONG result) override;
    MRESULT defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    bool setDlgItemText(HWND dialog, USHORT id, const std::string& text) override;
    std::string queryDlgItemText(HWND dialog, USHORT id) override;
    bool setTextLimit(HWND dialog, USHORT id, USHORT limit) override;
    bool enableControl(HWND, USHORT, bool) override { return true; }
    bool setControlFocus(HWND, USHORT) override { return true; }
    bool checkButton(HWND, USHORT, USHORT) override { return true; }
    USHORT queryButtonCheckstate(HWND, USHORT) override { return 0; }
    SHORT insertLboxItem(HWND, USHORT, SHORT, const std::string&) override { return 0; }
    bool deleteAllLboxItems(HWND, USHORT) override { return true; }
    SHORT deleteLboxItem(HWND, USHORT, SHORT) override { return 0; }
    SHORT queryLboxCount(HWND, USHORT) override { return 0; }
    SHORT queryLboxSelectedItem(HWND, USHORT) override { return LIT_NONE; }
    bool selectLboxItem(HWND, USHORT, SHORT, bool) override { return true; }
    std::string queryLboxItemText(HWND, USHORT, SHORT) override { return {}; }
    bool setLboxItemText(HWND, USHORT, SHORT, const std::string&) override { return true; }

    std::deque<PromptAnswer> answers;  // an unscripted prompt gets "" and OK
    std::vector<PromptSeen> seen;

  private:
    FakeWindows& windows_;
    std::map<std::pair<HWND, USHORT>, std::string> texts_;
    std::map<HWND, ULONG> dismissed_;
    std::map<HWND, USHORT> limits_;
};

}  // namespace pennant::test
