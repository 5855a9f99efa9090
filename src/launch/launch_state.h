// The launcher's run-time values: whether start errors are kept quiet, its
// copy of the switch list before a start, and how long it waits for a new
// task's window.
#pragma once

#include <array>

#include "pm/types.h"

namespace pennant {

// The launcher's copy of the switch list before a start: the number of
// entries and the window handles of the first TASK_SNAPSHOT_SIZE of them.
inline constexpr int TASK_SNAPSHOT_SIZE = 30;
struct TaskSnapshot {
    int count = 0;
    std::array<HWND, TASK_SNAPSHOT_SIZE> handles{};
};

struct LaunchState {
    int startupQuiet = 1;
    TaskSnapshot taskSnapshot;
    // How long the launcher waits for a new task's window before it gives
    // up; PENNANT_TASK_WAIT_MS in the environment overrides it.
    int taskWaitMilliseconds = 10000;
};

}  // namespace pennant
