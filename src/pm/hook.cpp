/*
 * Forwards the free Hook functions to the hook service, looked up afresh on each call.
 */
#include "pm/hook.h"

#include "pm/services.h"

namespace {
pm::HookService& hook() { return pm::require(pm::services().hook, "hook"); }
}  // namespace

void HookSetOptions(LONG barAtTop, LONG barHeight, LONG forceOnTop, LONG popupEnabled, LONG popupTrigger) {
    // Filled by position, so the order must match the fields of HookOptions.
    hook().setOptions({barAtTop, barHeight, forceOnTop, popupEnabled, popupTrigger});
}

void HookStart(HWND barFrame) { hook().start(barFrame); }

void HookStop() { hook().stop(); }
