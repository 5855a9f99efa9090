/*
 * Turns a task action command into calls on the window and process recorded for the highlighted
 * Task List item. RunTaskAction looks the item up through TaskOfItem, then either switches to it
 * or, when a window was recorded, closes, resizes, hides or shows it. The table holds what the
 * last rebuild stored, so the task may have ended since; switching reports that in a box.
 */
#include "shell/task_actions.h"

#include "bar/bar_menu_ids.h"
#include "pm/message_box.h"
#include "pm/switch_list.h"
#include "shell/task_list.h"

namespace pennant {

namespace {

void SwitchToTask(HWND client, HWND window, PID process) {
    const HSWITCH handle = WinQuerySwitchHandle(window, process);
    // The zero handle is tested first, so the switch is not tried without one; a non-zero result
    // from the call counts as failure and shows the same box.
    if (handle == 0 || WinSwitchToProgram(handle) != 0) {
        WinMessageBox(HWND_DESKTOP, client, "ERROR!  Could not locate task!  The task may have already terminated.",
                      "Pennant Task Switch Error", 0, MB_MOVEABLE | MB_ERROR | MB_OK);
        return;
    }
    WinShowWindow(window, 1);
}

void CloseTask(const BarOptions& options, HWND client, HWND window, PID process) {
    if (options.confirmOnClose != 0) {
        const ULONG answer = WinMessageBox(
            HWND_DESKTOP, client,
            "Closing may result in the destruction of unsaved data.  Are you sure you want to close this task?",
            "Pennant - Close Task", 0, MB_MOVEABLE | MB_QUERY | MB_YESNO);
        if (answer == MBID_NO) return;
    }
    // Asks, waits a bounded time, and ends the process only when its window
    // is still there and does not answer.
    WinCloseTask(window, process);
}

// The window is shown before it is maximised, so a hidden task comes back too, and the switch
// comes last.
void MaximizeTask(HWND window, PID process) {
    const HSWITCH handle = WinQuerySwitchHandle(window, process);
    WinShowWindow(window, 1);
    WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
    WinSwitchToProgram(handle);
}

}  // namespace

void RunTaskAction(const TaskTable& table, const BarOptions& options, HWND client, USHORT command) {
    HWND window = NULLHANDLE;
    PID process = 0;
    // selectedTask starts at 0, which gives position 0 - 31 = -31, so a command before any task
    // was highlighted does nothing.
    if (!TaskOfItem(table, table.selectedTask, window, process)) return;
    // This goes ahead of the window test because the switch handle is queried by process as well
    // as by window.
    if (command == ID_SWITCH_TO) return SwitchToTask(client, window, process);
    // The other actions act on a recorded window only.
    if (window == NULLHANDLE) return;
    switch (command) {
        case ID_CLOSE_TASK:
            return CloseTask(options, client, window, process);
        case ID_MINIMIZE_TASK:
            WinShowWindow(window, 1);
            WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
            return;
        case ID_MAXIMIZE_TASK:
            return MaximizeTask(window, process);
        case ID_HIDE_TASK:
            WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
            return;
        case ID_SHOW_TASK:
            WinSetWindowPos(window, NULLHANDLE, 0, 0, 0, 0, SWP_SHOW);
            return;
        default:
            return;
    }
}

}  // namespace pennant
