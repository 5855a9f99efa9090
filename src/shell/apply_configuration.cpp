/*
 * Brings the bar and the hook library into line with a configuration that has just been loaded.
 * The caller's options are copied before loading, because loading overwrites them in place; three
 * of them are then put back for a while and released in two steps, with the hook library told in
 * between. The bar is minimised again after each step that restores it.
 */
#include "shell/apply_configuration.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"
#include "pm/window.h"

namespace pennant {

namespace {

// The bar is still minimised; at the bottom it is restored to be placed.
void PlaceMinimisedBar(Program& program) {
    program.bar.metrics.barHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    if (program.settings.options.barAtTop != 0) {
        PlaceBar(program.settings.options, program.bar);
    } else {
        PlaceBar(program.settings.options, program.bar, SWP_RESTORE);
        WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
    }
}

// The frame is restored while its height is worked out from the new font and it is placed again,
// then minimised as before. The font must be set first, since UpdateBarHeight measures it.
void ApplyMenuFont(Program& program) {
    SetMenuFont(program.bar.windows.menu, program.settings.options.menuFont);
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    UpdateBarHeight(program.settings.options, program.bar);
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE);
}

}  // namespace

void ApplyLoadedConfiguration(Program& program, const LoadedGroups& loaded, const BarOptions& beforeLoading) {
    if (!loaded.fileRead) return;
    // Until their rows come, the hook hears (and the bar sees) the options
    // as they were before loading.
    BarOptions& options = program.settings.options;
    // A copy, not a reference: the next three assignments overwrite the loaded values, which are
    // taken back from here further down.
    const BarOptions read = options;
    options.forceOnTop = beforeLoading.forceOnTop;
    options.popupEnabled = beforeLoading.popupEnabled;
    options.popupTrigger = beforeLoading.popupTrigger;

    PlaceMinimisedBar(program);
    PassHookOptions(program.settings.options, program.bar.metrics);
    for (int m = 0; m < program.settings.menuCount; ++m) ActivateUserMenuSlot(program.settings, program.bar, m);
    if (loaded.menuFont) ApplyMenuFont(program);
    if (loaded.menuTitles) SetBarMenuTitles(program.settings.options, program.bar.windows.menu);
    for (int k = 0; k < MENU_COLOR_COUNT; ++k)
        if (loaded.menuColors[k]) SetMenuColor(program.bar.windows.menu, kMenuColorIds[k], options.menuColors[k]);

    options.forceOnTop = read.forceOnTop;
    // Passes on forceOnTop while both pop-up options still have their earlier values, so it must
    // come before those are assigned.
    if (loaded.desktopAndReminderOptions) PassHookOptions(program.settings.options, program.bar.metrics);
    options.popupEnabled = read.popupEnabled;
    options.popupTrigger = read.popupTrigger;
    PassHookOptions(program.settings.options, program.bar.metrics);
}

LoadedGroups LoadAndApplyConfiguration(Program& program) {
    // Must be copied before LoadConfiguration changes the settings, or the earlier values are
    // lost.
    const BarOptions beforeLoading = program.settings.options;
    const LoadedGroups loaded = LoadConfiguration(program.settings);
    ApplyLoadedConfiguration(program, loaded, beforeLoading);
    return loaded;
}

}  // namespace pennant
