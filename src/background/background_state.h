// The desktop background's run-time value.
#pragma once

namespace pennant {

struct BackgroundState {
    int bitmapApplied = 0;  // 1 once a background picture was shown; never cleared
};

}  // namespace pennant
