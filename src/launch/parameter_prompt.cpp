/*
 * Asks the user for one marker's value in a modal dialog. AskParameter keeps a ParameterPrompt on
 * its stack and passes it to the dialog, whose procedure fills the controls from it on WM_INITDLG
 * and writes the answer back on WM_COMMAND. The answer is read once the dialog has closed.
 */
#include "launch/parameter_prompt.h"

#include "pm/dialog.h"
#include "pm/dialog_data.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The entry is one line, but a paste can bring line breaks into it; they
// would start new lines of STARTPRG.CMD, so they become blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        // Without the cast, the bytes of a non-ASCII UTF-8 character would be negative where char
        // is signed, pass the < 0x20 test and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    }
    return text;
}

}  // namespace

std::string AskParameter(HWND owner, std::string_view itemName, std::string_view marker) {
    ParameterPrompt prompt;
    prompt.title = std::string(itemName) + " parameter...";
    prompt.text = "Please enter '" + std::string(marker) + "'";
    DlgBoxWithData(HWND_DESKTOP, owner, ParameterPromptDlgProc, DLG_PARAMETER_PROMPT, prompt);
    return prompt.answer.str();
}

MRESULT ParameterPromptDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ParameterPrompt* prompt = DialogData<ParameterPrompt>(dialog, msg, mp2);
    switch (msg) {
        case WM_INITDLG: {
            if (!prompt) return 0;
            WinSetWindowText(dialog, prompt->title);
            WinSetDlgItemText(dialog, ID_PROMPT_TEXT, prompt->text);
            WinSetDlgItemTextLimit(dialog, ID_PROMPT_ENTRY, PROMPT_ENTRY_LIMIT);
            CenterDialog(dialog);
            return 0;
        }
        case WM_COMMAND: {
            // The command's id is not looked at, so each button or key that sends WM_COMMAND keeps
            // the text. It is read before the dialog is dismissed, while the entry field is still
            // there.
            if (prompt) prompt->answer = OneLine(WinQueryDlgItemText(dialog, ID_PROMPT_ENTRY));
            WinDismissDlg(dialog, SHORT1FROMMP(mp1));
            return 0;
        }
        default:
            return WinDefDlgProc(dialog, msg, mp1, mp2);
    }
}

}  // namespace pennant
