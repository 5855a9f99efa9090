// The Task List pull-down, rebuilt from the switch list each time it opens.
#pragma once

#include "pm/window.h"
#include "shell/shell_state.h"

namespace pennant {

// Task item ids 31 + p, p the entry's position in the switch list. Only the
// first MAX_LISTED_TASKS positions are listed: their ids 31..54 are the ones
// each rebuild deletes, and they stay within the task tables.
inline constexpr int MAX_LISTED_TASKS = 24;

// Lists the shown tasks at the top of the pull-down, each with its own copy
// of the task action menu (Switch To its default), and records each item's
// window and process.
void RebuildTaskList(TaskTable& table, const FrameWindows& bar, HWND pulldown);

// The window and process recorded for task item `taskId`; false for an id
// outside the tables.
bool TaskOfItem(const TaskTable& table, int taskId, HWND& window, std::int32_t& process);

}  // namespace pennant
