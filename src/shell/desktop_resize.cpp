/*
 * Finds Desktop windows by their title in the switch list and gives them a height that depends on
 * the bar's.
 */
#include "shell/desktop_resize.h"

#include "pm/switch_list.h"

namespace pennant {

void ResizeDesktop(const BarMetrics& metrics) {
    // With a screen of 1080, a bar of 30 and a default bar of 24 this is 1080 - 30 + 24 + 1 =
    // 1075.
    const LONG height = metrics.screenHeight - metrics.barHeight + metrics.defaultBarHeight + 1;
    for (const SWENTRY& entry : WinQuerySwitchList()) {
        if (entry.swctl.szSwtitle != "Desktop") continue;
        WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE);
        // The origin is the bottom left corner, so a smaller height frees room at the top.
        WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, metrics.screenWidth, height, SWP_MOVE | SWP_SIZE);
    }
}

}  // namespace pennant
