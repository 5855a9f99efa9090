// Shutdown System (command 99): ask, save, hide the bar, end the program
// and power the system off.
#pragma once

#include "shell/program.h"

namespace pennant {

void ShutdownSystem(Program& program);

}  // namespace pennant
