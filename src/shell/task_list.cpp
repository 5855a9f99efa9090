#include "shell/task_list.h"

#include "pm/switch_list.h"
#include "resources/menu_templates.h"
#include "shell/bar_menu_ids.h"

namespace pennant {

namespace {

bool IsShown(const SWENTRY& entry, const State& state) {
    const SWCNTRL& task = entry.swctl;
    if (task.uchVisibility == SWL_INVISIBLE || task.uchVisibility == SWL_GRAYED) return false;
    if (task.hwnd == state.bar.frame) return false;
    // The switch list names the bar by its X window.
    const ULONG barNative = WinQueryNativeWindowId(state.bar.frame);
    return barNative == 0 || task.hwnd != barNative;
}

// Control characters (a two-line title's line feed) would break the item,
// and another program's "~" (a shell's "~/src") is no mnemonic of ours.
std::string TaskItemText(const std::string& title) {
    std::string text;
    for (const char c : title) {
        if (c == '~') text += '~';
        text += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return text;
}

void AddTaskItem(State& state, HWND pulldown, int position, const SWENTRY& entry) {
    const HWND actions = WinLoadMenu(state.bar.menu, MENU_TASK_ACTIONS);
    MENUITEM item;
    item.iPosition = 0;  // at the top: the tasks show in reverse switch-list order
    item.afStyle = MIS_TEXT | MIS_SUBMENU;
    item.id = USHORT(ID_FIRST_TASK + position);
    item.hwndSubMenu = actions;
    WinInsertMenuItem(pulldown, item, TaskItemText(entry.swctl.szSwtitle));
    state.taskWindows[position] = entry.swctl.hwnd;
    state.taskProcesses[position] = entry.swctl.idProcess;
    // Clicking the task itself switches to it; its arrow opens the actions.
    WinSetMenuConditionalCascade(actions, 1);
    WinSetMenuDefaultItemId(actions, ID_SWITCH_TO);
}

}  // namespace

void RebuildTaskList(State& state, HWND pulldown) {
    for (int p = 0; p < MAX_LISTED_TASKS; ++p) WinDeleteMenuItem(pulldown, USHORT(ID_FIRST_TASK + p), 1);

    // The window manager lists the oldest window first. When there are more
    // windows than items, the newest are the ones worth listing; positions
    // then count from the first one listed, so ids stay within the range.
    const std::vector<SWENTRY> tasks = WinQuerySwitchList();
    const std::size_t first = tasks.size() > std::size_t(MAX_LISTED_TASKS) ? tasks.size() - MAX_LISTED_TASKS : 0;
    for (std::size_t index = first; index < tasks.size(); ++index) {
        if (IsShown(tasks[index], state)) AddTaskItem(state, pulldown, int(index - first), tasks[index]);
    }
}

bool TaskOfItem(const State& state, int taskId, HWND& window, std::int32_t& process) {
    const int position = taskId - ID_FIRST_TASK;
    if (position < 0 || position >= TASK_TABLE_SIZE) return false;
    window = state.taskWindows[position];
    process = state.taskProcesses[position];
    return true;
}

}  // namespace pennant
