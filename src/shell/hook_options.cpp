/*
 * Reduces the state's options to the values the hook library takes and passes them on.
 */
#include "shell/hook_options.h"

namespace pennant {

pm::HookOptions CurrentHookOptions(const State& state) {
    const BarOptions& o = state.options;
    // Only 1 counts as on for the two position options, so a stored 2 goes out as 0; the pop-up
    // values pass unchanged.
    return {o.barAtTop == 1 ? 1 : 0, state.barHeight, o.forceOnTop == 1 ? 1 : 0, o.popupEnabled, o.popupTrigger};
}

void PassHookOptions(const State& state) {
    const pm::HookOptions o = CurrentHookOptions(state);
    HookSetOptions(o.barAtTop, o.barHeight, o.forceOnTop, o.popupEnabled, o.popupTrigger);
}

}  // namespace pennant
