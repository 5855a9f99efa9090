#include "shell/screen_change.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"

namespace pennant {

void FollowScreenChange(State& state) {
    state.screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    state.screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    PlaceBar(state);
    PassHookOptions(state);
}

}  // namespace pennant
