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
#include "support/inert_dialogs.h"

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

class ScriptedPrompts : public InertDialogs {
  public:
    explicit ScriptedPrompts(FakeWindows& windows) : windows_(windows) {}

    ULONG dlgBox(HWND parent, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) override;
    bool dismissDlg(HWND dialog, ULONG result) override;
    MRESULT defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) override;
    bool setDlgItemText(HWND dialog, USHORT id, const std::string& text) override;
    std::string queryDlgItemText(HWND dialog, USHORT id) override;
    bool setTextLimit(HWND dialog, USHORT id, USHORT limit) override;

    std::deque<PromptAnswer> answers;  // an unscripted prompt gets "" and OK
    std::vector<PromptSeen> seen;

  private:
    FakeWindows& windows_;
    std::map<std::pair<HWND, USHORT>, std::string> texts_;
    std::map<HWND, ULONG> dismissed_;
    std::map<HWND, USHORT> limits_;
};

}  // namespace pennant::test
