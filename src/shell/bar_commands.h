// The bar window's command table: the product menu's commands, the task
// actions, Shutdown System, item launches, the clock item and the requests
// the hook library posts.
#pragma once

#include "shell/program.h"

namespace pennant {

// Carries out command `id` (WM_COMMAND at the bar's client window). Every
// command handled returns 0; others get default processing.
MRESULT OnBarCommand(Program& program, HWND client, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
