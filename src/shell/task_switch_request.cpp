#include "shell/task_switch_request.h"

#include "pm/deferred_call.h"
#include "pm/switch_list.h"
#include "pm/window.h"

namespace pennant {

// Half a second later, from the event loop: the pause never holds the bar.
void SwitchToNextTask(HWND bar) {
    CallAfter(500, [bar] {
        const std::vector<SWENTRY> tasks = WinQuerySwitchList();
        if (tasks.size() < 2) return;
        WinFocusChange(HWND_DESKTOP, bar, 0);
        WinSwitchToProgram(tasks[1].hswitch);
    });
}

}  // namespace pennant
