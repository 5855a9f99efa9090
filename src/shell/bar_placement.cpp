/*
 * Works out the bar's position and applies it to the frame.
 */
#include "shell/bar_placement.h"

#include "pm/window.h"

namespace pennant {

LONG BarY(const State& state, LONG height) {
    // Presentation Manager's y grows upwards: height 24 on a 768-line screen gives 745.
    return state.options.barAtTop == 0 ? -1 : state.screenHeight - height + 1;
}

void PlaceBar(const State& state, ULONG extraFlags) {
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, BarY(state, state.barHeight), state.screenWidth, state.barHeight,
                    SWP_MOVE | SWP_SIZE | extraFlags);
}

}  // namespace pennant
