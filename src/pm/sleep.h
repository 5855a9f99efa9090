// Waiting on the one thread: the bar keeps repainting and its timers keep
// running meanwhile, but it takes no input, so a wait cannot start a second
// launch or command of its own.
#pragma once

#include "pm/types.h"

namespace pm {

class SleepService {
  public:
    virtual ~SleepService() = default;
    virtual void sleep(ULONG milliseconds) = 0;
};

}  // namespace pm

void DosSleep(ULONG milliseconds);
