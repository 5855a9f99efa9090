// The task actions 901..906 on the task last highlighted in the Task List.
#pragma once

#include "shell/shell_state.h"
#include "state/settings.h"

namespace pennant {

// Switch To, Close, Minimize, Maximize, Hide or Show the remembered task.
void RunTaskAction(const TaskTable& table, const BarOptions& options, HWND client, USHORT command);

}  // namespace pennant
