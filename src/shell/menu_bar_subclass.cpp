#include "shell/menu_bar_subclass.h"

#include "bar/bar_operations.h"

namespace pennant {

namespace {

// Task item ids run from 31; the remembered-task range ends at 98.
bool IsTaskItemId(USHORT id) { return id > 30 && id < 99; }

}  // namespace

void SubclassMenuBar(State& state) {
    WinSetWindowPtr(state.bar.menu, &state);
    state.previousMenuBarProc = WinSubclassWindow(state.bar.menu, MenuBarSubclassProc);
}

MRESULT MenuBarSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* state = static_cast<State*>(WinQueryWindowPtr(hwnd));
    if (!state || !state->previousMenuBarProc) return WinDefWindowProc(hwnd, msg, mp1, mp2);

    if (msg == WM_PRESPARAMCHANGED && LONGFROMMP(mp1) == PP_FONTNAMESIZE) {
        UpdateBarHeight(*state);
    } else if (msg == WM_MENUSELECT && IsTaskItemId(SHORT1FROMMP(mp1))) {
        state->selectedTask = SHORT1FROMMP(mp1);
    }
    return state->previousMenuBarProc(hwnd, msg, mp1, mp2);
}

}  // namespace pennant
