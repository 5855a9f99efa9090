/*
 * Puts a procedure in front of the menu bar's own to notice font changes and selected task items;
 * every message it notices still goes on to the previous procedure.
 */
#include "shell/menu_bar_subclass.h"

#include "bar/bar_operations.h"

namespace pennant {

namespace {

// Task item ids run from 31; the remembered-task range ends at 98.
bool IsTaskItemId(USHORT id) { return id > 30 && id < 99; }

}  // namespace

void SubclassMenuBar(Program& program) {
    // Set before the subclassing, so that the new procedure can find its Program from the first
    // message on.
    WinSetWindowPtr(program.bar.windows.menu, &program);
    program.shell.previousMenuBarProc = WinSubclassWindow(program.bar.windows.menu, MenuBarSubclassProc);
}

MRESULT MenuBarSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* program = static_cast<Program*>(WinQueryWindowPtr(hwnd));
    // The previous procedure is stored only once WinSubclassWindow has returned; a message before
    // that has nowhere else to go.
    if (!program || !program->shell.previousMenuBarProc) return WinDefWindowProc(hwnd, msg, mp1, mp2);

    if (msg == WM_PRESPARAMCHANGED && LONGFROMMP(mp1) == PP_FONTNAMESIZE) {
        UpdateBarHeight(program->settings.options, program->bar);
    } else if (msg == WM_MENUSELECT && IsTaskItemId(SHORT1FROMMP(mp1))) {
        // Selecting an item outside 31 to 98 leaves the last task remembered.
        program->shell.tasks.selectedTask = SHORT1FROMMP(mp1);
    }
    return program->shell.previousMenuBarProc(hwnd, msg, mp1, mp2);
}

}  // namespace pennant
