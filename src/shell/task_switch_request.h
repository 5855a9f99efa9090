// The task switch request (9998) that only the hook library posts: switch to
// the second entry of the switch list.
#pragma once

#include "pm/types.h"

namespace pennant {

// Half a second on (the bar answering meanwhile); with fewer than two
// entries then there is nothing to switch to and nothing is done.
void SwitchToNextTask(HWND bar);

}  // namespace pennant
