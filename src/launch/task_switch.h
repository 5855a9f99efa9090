// Bringing a newly started task to the front: the switch list is noted
// before a launch, and afterwards the launcher waits (boundedly) for it to
// change and switches to the windows that were not there before.
#pragma once

#include "pm/switch_list.h"
#include "state/state.h"

namespace pennant {

// How often the switch list is asked while waiting, where it cannot be
// watched for changes.
inline constexpr int TASK_POLL_MILLISECONDS = int(SWITCH_LIST_POLL_MILLISECONDS);

// Notes the switch list's count and first handles in state.taskSnapshot.
void TakeTaskSnapshot(State& state);

// Waits until the switch list's count differs from the snapshot's, at most
// TaskWaitBound milliseconds, with the bar repainting meanwhile; then
// switches to each new entry in list order, so the last ends up in front.
// Gives up without switching when the bound passes.
void SwitchToNewTasks(State& state);

// state.taskWaitMilliseconds, or PENNANT_TASK_WAIT_MS when that is set to a
// number.
int TaskWaitBound(const State& state);

}  // namespace pennant
