// The clock's run-time values: its minute timer and the hourly chime's mark.
#pragma once

#include "pm/types.h"

namespace pennant {

struct ClockState {
    ULONG clockTimerId = 0;
    int clockFirstTick = 0;  // 1 once the first tick after a start has come
    int chimePlayed = 0;     // set by the hourly chime, cleared at half past
};

}  // namespace pennant
