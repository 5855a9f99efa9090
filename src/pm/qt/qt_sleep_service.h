// DosSleep on Qt: a nested event loop that ends after the time, so the bar
// repaints and its timers run meanwhile while user input waits.
#pragma once

#include "pm/sleep.h"

namespace pm::qt {

class QtSleepService : public SleepService {
  public:
    void sleep(ULONG milliseconds) override;
};

}  // namespace pm::qt
