#include "shell/task_list.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bar/bar_menu_ids.h"
#include "pm/switch_list.h"
#include "resources/menu_templates.h"

namespace pennant {

namespace {

bool IsShown(const SWENTRY& entry, const FrameWindows& bar) {
    const SWCNTRL& task = entry.swctl;
    if (task.uchVisibility == SWL_INVISIBLE || task.uchVisibility == SWL_GRAYED) return false;
    if (task.hwnd == bar.frame) return false;
    // The switch list names the bar by its X window.
    const ULONG barNative = WinQueryNativeWindowId(bar.frame);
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

// An action menu as a fresh one shows it: Switch To its default, clicking
// the task itself switches to it and its arrow opens the actions.
HWND ActionMenu(const FrameWindows& bar, std::vector<HWND>& spare) {
    HWND actions = NULLHANDLE;
    if (spare.empty()) {
        actions = WinLoadMenu(bar.menu, MENU_TASK_ACTIONS);
    } else {
        actions = spare.back();
        spare.pop_back();
    }
    WinSetMenuConditionalCascade(actions, 1);
    WinSetMenuDefaultItemId(actions, ID_SWITCH_TO);
    return actions;
}

// The task items stand at the top, the highest id first (the tasks show in
// reverse switch-list order): a new one goes below those above it.
SHORT PlaceOf(HWND pulldown, USHORT id) {
    SHORT above = 0;
    for (USHORT higher = USHORT(id + 1); higher < ID_FIRST_TASK + MAX_LISTED_TASKS; ++higher) {
        if (WinQueryMenuItem(pulldown, higher, 0)) ++above;
    }
    return above;
}

void AddTaskItem(const FrameWindows& bar, HWND pulldown, USHORT id, const std::string& text, std::vector<HWND>& spare) {
    MENUITEM item;
    item.iPosition = PlaceOf(pulldown, id);
    item.afStyle = MIS_TEXT | MIS_SUBMENU;
    item.id = id;
    item.hwndSubMenu = ActionMenu(bar, spare);
    WinInsertMenuItem(pulldown, item, text);
}

}  // namespace

// Items (and their action menus) are kept from one opening to the next where
// a task is listed at the same place again: menu objects are costly to make
// and to destroy, and a menu whose items stay lays itself out again at once.
void RebuildTaskList(TaskTable& table, const FrameWindows& bar, HWND pulldown) {
    // The window manager lists the oldest window first. When there are more
    // windows than items, the newest are the ones worth listing; positions
    // then count from the first one listed, so ids stay within the range.
    const std::vector<SWENTRY> tasks = WinQueryNewestSwitchEntries(MAX_LISTED_TASKS);
    std::array<const SWENTRY*, MAX_LISTED_TASKS> listed{};
    for (std::size_t index = 0; index < tasks.size() && index < listed.size(); ++index) {
        if (IsShown(tasks[index], bar)) listed[index] = &tasks[index];
    }

    // What is not kept goes: items of tasks no longer listed there, and the
    // template's placeholder (an item without an action menu).
    std::vector<HWND> spare;
    for (int position = 0; position < MAX_LISTED_TASKS; ++position) {
        const USHORT id = USHORT(ID_FIRST_TASK + position);
        const std::optional<MENUITEM> item = WinQueryMenuItem(pulldown, id, 0);
        if (!item || (listed[position] && item->hwndSubMenu != NULLHANDLE)) continue;
        if (item->hwndSubMenu != NULLHANDLE) spare.push_back(item->hwndSubMenu);
        WinRemoveMenuItem(pulldown, id, 0);
    }
    for (int position = 0; position < MAX_LISTED_TASKS; ++position) {
        const SWENTRY* entry = listed[position];
        if (!entry) continue;
        const USHORT id = USHORT(ID_FIRST_TASK + position);
        const std::string text = TaskItemText(entry->swctl.szSwtitle);
        if (WinQueryMenuItem(pulldown, id, 0)) {
            if (WinQueryMenuItemText(pulldown, id) != text) WinSetMenuItemText(pulldown, id, text);
        } else {
            AddTaskItem(bar, pulldown, id, text, spare);
        }
        table.taskWindows[position] = entry->swctl.hwnd;
        table.taskProcesses[position] = entry->swctl.idProcess;
    }
    for (const HWND unused : spare) WinDestroyWindow(unused);
}

bool TaskOfItem(const TaskTable& table, int taskId, HWND& window, std::int32_t& process) {
    const int position = taskId - ID_FIRST_TASK;
    if (position < 0 || position >= TASK_TABLE_SIZE) return false;
    window = table.taskWindows[position];
    process = table.taskProcesses[position];
    return true;
}

}  // namespace pennant
