#include "shell/desktop_resize.h"

#include "pm/switch_list.h"

namespace pennant {

void ResizeDesktop(const State& state) {
    const LONG height = state.screenHeight - state.barHeight + state.defaultBarHeight + 1;
    for (const SWENTRY& entry : WinQuerySwitchList()) {
        if (entry.swctl.szSwtitle != "Desktop") continue;
        WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
        WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, state.screenWidth, height, SWP_MOVE | SWP_SIZE);
    }
}

}  // namespace pennant
