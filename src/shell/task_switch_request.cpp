#include "shell/task_switch_request.h"

#include "pm/sleep.h"
#include "pm/switch_list.h"
#include "pm/window.h"

namespace pennant {

void SwitchToNextTask(HWND bar) {
    DosSleep(500);
    const std::vector<SWENTRY> tasks = WinQuerySwitchList();
    if (tasks.size() < 2) return;
    WinFocusChange(HWND_DESKTOP, bar, 0);
    WinSwitchToProgram(tasks[1].hswitch);
}

}  // namespace pennant
