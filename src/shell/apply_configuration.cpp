#include "shell/apply_configuration.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The bar is still minimised; at the bottom it is restored to be placed.
void PlaceMinimisedBar(State& state) {
    state.barHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    if (state.options.barAtTop != 0) {
        PlaceBar(state);
    } else {
        PlaceBar(state, SWP_RESTORE);
        WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    }
}

void ApplyMenuFont(State& state) {
    SetMenuFont(state.bar.menu, state.options.menuFont);
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    UpdateBarHeight(state);
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
}

}  // namespace

void ApplyLoadedConfiguration(State& state, const LoadedGroups& loaded, const BarOptions& beforeLoading) {
    if (!loaded.fileRead) return;
    // Until their rows come, the hook hears (and the bar sees) the options
    // as they were before loading.
    BarOptions& options = state.options;
    const BarOptions read = options;
    options.forceOnTop = beforeLoading.forceOnTop;
    options.popupEnabled = beforeLoading.popupEnabled;
    options.popupTrigger = beforeLoading.popupTrigger;

    PlaceMinimisedBar(state);
    PassHookOptions(state);
    for (int m = 0; m < state.menuCount; ++m) ActivateUserMenuSlot(state, m);
    if (loaded.menuFont) ApplyMenuFont(state);
    if (loaded.menuTitles) SetBarMenuTitles(state);
    for (int k = 0; k < MENU_COLOR_COUNT; ++k)
        if (loaded.menuColors[k]) SetMenuColor(state.bar.menu, kMenuColorIds[k], options.menuColors[k]);

    options.forceOnTop = read.forceOnTop;
    if (loaded.desktopAndReminderOptions) PassHookOptions(state);
    options.popupEnabled = read.popupEnabled;
    options.popupTrigger = read.popupTrigger;
    PassHookOptions(state);
}

LoadedGroups LoadAndApplyConfiguration(State& state) {
    const BarOptions beforeLoading = state.options;
    const LoadedGroups loaded = LoadConfiguration(state);
    ApplyLoadedConfiguration(state, loaded, beforeLoading);
    return loaded;
}

}  // namespace pennant
