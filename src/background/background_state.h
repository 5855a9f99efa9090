// The desktop background's run-time values.
#pragma once

#include <string>

namespace pennant {

struct BackgroundState {
    int bitmapApplied = 0;  // 1 once a background picture was shown; never cleared
    // While start-up places and docks the bar, a picture found unloadable is
    // only noted (its path), to be reported once the bar is up.
    bool reportsHeld = false;
    std::string unloadableHeld;
};

}  // namespace pennant
