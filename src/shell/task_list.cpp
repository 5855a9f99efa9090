#include "shell/task_list.h"

#include <optional>
#include <vector>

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

// Takes the task items out of the pull-down, keeping their action menus for
// the next items: a menu object is costly to make and to destroy.
std::vector<HWND> TakeTaskItems(HWND pulldown) {
    std::vector<HWND> actionMenus;
    for (int p = 0; p < MAX_LISTED_TASKS; ++p) {
        const USHORT id = USHORT(ID_FIRST_TASK + p);
        const std::optional<MENUITEM> item = WinQueryMenuItem(pulldown, id, 0);
        if (!item) continue;
        if (item->hwndSubMenu != NULLHANDLE) actionMenus.push_back(item->hwndSubMenu);
        WinRemoveMenuItem(pulldown, id, 0);
    }
    return actionMenus;
}

// An action menu as a fresh one shows it: Switch To its default, clicking
// the task itself switches to it and its arrow opens the actions.
HWND ActionMenu(State& state, std::vector<HWND>& spare) {
    HWND actions = NULLHANDLE;
    if (spare.empty()) {
        actions = WinLoadMenu(state.bar.menu, MENU_TASK_ACTIONS);
    } else {
        actions = spare.back();
        spare.pop_back();
    }
    WinSetMenuConditionalCascade(actions, 1);
    WinSetMenuDefaultItemId(actions, ID_SWITCH_TO);
    return actions;
}

void AddTaskItem(State& state, HWND pulldown, int position, const SWENTRY& entry, HWND actions) {
    MENUITEM item;
    item.iPosition = 0;  // at the top: the tasks show in reverse switch-list order
    item.afStyle = MIS_TEXT | MIS_SUBMENU;
    item.id = USHORT(ID_FIRST_TASK + position);
    item.hwndSubMenu = actions;
    WinInsertMenuItem(pulldown, item, TaskItemText(entry.swctl.szSwtitle));
    state.taskWindows[position] = entry.swctl.hwnd;
    state.taskProcesses[position] = entry.swctl.idProcess;
}

}  // namespace

void RebuildTaskList(State& state, HWND pulldown) {
    std::vector<HWND> spare = TakeTaskItems(pulldown);

    // The window manager lists the oldest window first. When there are more
    // windows than items, the newest are the ones worth listing; positions
    // then count from the first one listed, so ids stay within the range.
    const std::vector<SWENTRY> tasks = WinQueryNewestSwitchEntries(MAX_LISTED_TASKS);
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        if (IsShown(tasks[index], state))
            AddTaskItem(state, pulldown, int(index), tasks[index], ActionMenu(state, spare));
    }
    for (const HWND unused : spare) WinDestroyWindow(unused);
}

bool TaskOfItem(const State& state, int taskId, HWND& window, std::int32_t& process) {
    const int position = taskId - ID_FIRST_TASK;
    if (position < 0 || position >= TASK_TABLE_SIZE) return false;
    window = state.taskWindows[position];
    process = state.taskProcesses[position];
    return true;
}

}  // namespace pennant
