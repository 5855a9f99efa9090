/*
 * Routes the messages of the bar's client window to the parts of the program that handle them. The
 * Program is read back from the window pointer, and while none is set a message gets default
 * processing only. Cases that break still pass through WinDefWindowProc after the program's own
 * work, while commands, the context menu and bar requests return a result of their own at once.
 */
#include "shell/bar_window.h"

#include "bar/bar_menu_ids.h"
#include "pm/bar_requests.h"
#include "shell/bar_commands.h"
#include "shell/bar_requests.h"
#include "shell/minute_tick.h"
#include "shell/pennant_menu.h"
#include "shell/popup_menu.h"
#include "shell/save_configuration.h"
#include "shell/screen_change.h"
#include "shell/task_list.h"
#include "shell/user_menu.h"

namespace pennant {

namespace {

// A pull-down opens: fill it. The pop-up menu has the same pull-down ids, so
// its pull-downs are filled the same way.
void FillPulldown(Program& program, USHORT menuId, HWND pulldown) {
    if (menuId == ID_PENNANT_MENU) {
        FillPennantMenu(program.settings.options, pulldown);
    } else if (menuId == ID_TASK_LIST) {
        RebuildTaskList(program.shell.tasks, program.bar.windows, pulldown);
    } else if (menuId >= 100) {
        // The two fixed ids are tested first. An id below 100 that is neither of them leaves the
        // pull-down as it is.
        RebuildUserMenu(program.settings, menuId, pulldown);
    }
}

}  // namespace

MRESULT BarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* program = static_cast<Program*>(WinQueryWindowPtr(hwnd));
    if (!program) return WinDefWindowProc(hwnd, msg, mp1, mp2);

    switch (msg) {
        case WM_TIMER:
            OnClockTimer(*program);
            break;
        case WM_CLOSE:
        case WM_QUIT:
        case WM_SAVEAPPLICATION:
            // Default processing of WM_CLOSE then posts WM_QUIT.
            SaveConfiguration(program->settings, program->bar.windows);
            // The result of the save is not used, so a failed write shows its box and default
            // processing then goes on all the same.
            break;
        case WM_INITMENU:
            FillPulldown(*program, SHORT1FROMMP(mp1), HWND(mp2));
            break;
        case WM_COMMAND:
            return OnBarCommand(*program, hwnd, mp1, mp2);
        case WM_CONTEXTMENU:
            ShowAppearanceMenu(*program);
            return 0;
        case WM_SYSVALUECHANGED:
            FollowScreenChange(program->settings.options, program->bar);
            break;
        case WM_BARREQUEST:
            OnBarRequest(*program, mp1, mp2);
            return 0;
        default:
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pennant
