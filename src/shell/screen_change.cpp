/*
 * Takes over a new screen size, then places the bar again and informs the hook.
 */
#include "shell/screen_change.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"

namespace pennant {

void FollowScreenChange(const BarOptions& options, BarState& bar) {
    // A screen 1920 wide is kept as 1922.
    bar.metrics.screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    bar.metrics.screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // The metrics must be up to date by now, since both calls receive them through `bar`.
    PlaceBar(options, bar);
    PassHookOptions(options, bar.metrics);
}

}  // namespace pennant
