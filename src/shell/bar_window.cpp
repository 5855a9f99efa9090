#include "shell/bar_window.h"

#include "bar/bar_menu_ids.h"
#include "pm/bar_requests.h"
#include "shell/bar_commands.h"
#include "shell/bar_requests.h"
#include "shell/minute_tick.h"
#include "shell/pennant_menu.h"
#include "shell/screen_change.h"
#include "shell/task_list.h"
#include "shell/user_menu.h"
#include "state/configuration.h"

namespace pennant {

namespace {

// A pull-down opens: fill it. The pop-up menu has the same pull-down ids, so
// its pull-downs are filled the same way.
void FillPulldown(State& state, USHORT menuId, HWND pulldown) {
    if (menuId == ID_PENNANT_MENU) {
        FillPennantMenu(state, pulldown);
    } else if (menuId == ID_TASK_LIST) {
        RebuildTaskList(state, pulldown);
    } else if (menuId >= 100) {
        RebuildUserMenu(state, menuId, pulldown);
    }
}

}  // namespace

MRESULT BarWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* state = static_cast<State*>(WinQueryWindowPtr(hwnd));
    if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);

    switch (msg) {
        case WM_TIMER:
            OnClockTimer(*state);
            break;
        case WM_CLOSE:
        case WM_QUIT:
        case WM_SAVEAPPLICATION:
            // Default processing of WM_CLOSE then posts WM_QUIT.
            SaveConfiguration(*state);
            break;
        case WM_INITMENU:
            FillPulldown(*state, SHORT1FROMMP(mp1), HWND(mp2));
            break;
        case WM_COMMAND:
            return OnBarCommand(*state, hwnd, mp1, mp2);
        case WM_SYSVALUECHANGED:
            FollowScreenChange(*state);
            break;
        case WM_BARREQUEST:
            OnBarRequest(*state, mp1, mp2);
            return 0;
        default:
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pennant
