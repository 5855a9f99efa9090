// Shutdown System (command 99): ask, save, hide the bar, end the program
// and power the system off.
#pragma once

#include "state/state.h"

namespace pennant {

void ShutdownSystem(State& state);

}  // namespace pennant
