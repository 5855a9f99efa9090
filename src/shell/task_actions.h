// The task actions 901..906 on the task last highlighted in the Task List.
#pragma once

#include "state/state.h"

namespace pennant {

// Switch To, Close, Minimize, Maximize, Hide or Show the remembered task.
void RunTaskAction(State& state, USHORT command);

}  // namespace pennant
