// The launcher's run-time values: whether start errors are kept quiet, its
// copy of the switch list before a start, how long it waits for a new task's
// window, and the launches still waiting for theirs.
#pragma once

#include "launch/pending_launches.h"
#include "launch/task_snapshot.h"

namespace pennant {

struct LaunchState {
    int startupQuiet = 1;
    TaskSnapshot taskSnapshot;
    // How long the launcher waits for a new task's window before it gives
    // up; PENNANT_TASK_WAIT_MS in the environment overrides it.
    int taskWaitMilliseconds = 10000;
    PendingLaunches pending;
};

}  // namespace pennant
