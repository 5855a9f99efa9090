// The shell's run-time values: the menu bar's procedure from before the shell
// subclassed it, the current pop-up menu, whether the Item Scheduler is
// open, and the Task List's table.
#pragma once

#include <array>
#include <cstdint>

#include "pm/types.h"

namespace pennant {

inline constexpr int TASK_TABLE_SIZE = 30;  // task item ids 31 + p

// For each Task List item id 31 + p the window and process it stands for,
// and the task item last highlighted.
struct TaskTable {
    std::array<HWND, TASK_TABLE_SIZE> taskWindows{};
    std::array<std::int32_t, TASK_TABLE_SIZE> taskProcesses{};
    int selectedTask = 0;
};

struct ShellState {
    PFNWP previousMenuBarProc = nullptr;
    HWND popupMenu = NULLHANDLE;
    bool schedulerOpen = false;  // the Item Scheduler's calendar, however it was opened
    TaskTable tasks;
};

}  // namespace pennant
