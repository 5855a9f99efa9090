/*
 * Plays a whole dialog within one dlgBox call: the procedure gets WM_INITDLG, what it set up is
 * noted in seen, the next answer goes into field 102, and the button arrives as WM_COMMAND.
 * Meanwhile the procedure's own calls land in the other methods, which share maps keyed by the
 * dialog's window.
 */
#include "scripted_prompts.h"

namespace pennant::test {

ULONG ScriptedPrompts::dlgBox(HWND, HWND owner, PFNWP proc, ULONG dialogId, void* createParams) {
    const HWND dialog = windows_.newWindow(HWND_DESKTOP);
    windows_.window(dialog)->proc = proc;
    proc(dialog, WM_INITDLG, 0, reinterpret_cast<MPARAM>(createParams));

    PromptSeen prompt;
    prompt.dialogId = dialogId;
    prompt.owner = owner;
    prompt.title = windows_.window(dialog)->text;
    prompt.text = texts_[{dialog, 101}];
    prompt.entryLimit = limits_[dialog];
    // Has to be read before the answer is typed into the same field below.
    prompt.entryEmptyAtStart = texts_[{dialog, 102}].empty();
    seen.push_back(prompt);

    PromptAnswer answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    texts_[{dialog, 102}] = answer.typed;
    proc(dialog, WM_COMMAND, MPFROMSHORT(USHORT(answer.button)), MPFROM2SHORT(CMDSRC_PUSHBUTTON, 0));
    // A procedure that did not dismiss its dialog on the button gives DID_ERROR.
    const auto result = dismissed_.find(dialog);
    return result == dismissed_.end() ? DID_ERROR : result->second;
}

bool ScriptedPrompts::dismissDlg(HWND dialog, ULONG result) {
    dismissed_[dialog] = result;
    return true;
}

MRESULT ScriptedPrompts::defDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM) {
    if (msg == WM_COMMAND) dismissDlg(dialog, SHORT1FROMMP(mp1));
    return 0;
}

bool ScriptedPrompts::setDlgItemText(HWND dialog, USHORT id, const std::string& text) {
    texts_[{dialog, id}] = text;
    return true;
}

std::string ScriptedPrompts::queryDlgItemText(HWND dialog, USHORT id) { return texts_[{dialog, id}]; }

bool ScriptedPrompts::setTextLimit(HWND dialog, USHORT, USHORT limit) {
    limits_[dialog] = limit;
    return true;
}

}  // namespace pennant::test
