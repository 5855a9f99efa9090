#include "shell/bar_creation.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"
#include "resources/menu_templates.h"
#include "shell/bar_window.h"

namespace pennant {

void QueryScreenMetrics(State& state) {
    state.screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    state.screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    state.barHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    state.defaultBarHeight = state.barHeight;
}

void CreateBar(State& state) {
    state.bar = WinCreateStdWindow("Pennant", BarWindowProc, MENU_BAR);
    WinSetWindowPtr(state.bar.client, &state);
    // Minimised until start-up has placed and filled it.
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, state.screenHeight - state.barHeight, state.screenWidth,
                    state.barHeight, SWP_SIZE | SWP_MOVE | SWP_MINIMIZE);
    state.bar.menu = WinWindowFromID(state.bar.frame, FID_MENU);
}

void BlankUserMenuSlots(State& state) {
    state.menuCount = 0;
    state.currentMenu = 100;
    for (int k = 0; k < MAX_MENUS; ++k) {
        const USHORT slot = MenuCommandId(k);
        if (const auto definition = WinQueryMenuItem(state.bar.menu, slot, 1)) {
            state.slotDefinitions[k] = *definition;
            BlankUserMenuSlot(state, k);
        } else {
            WinSetMenuItemText(state.bar.menu, slot, "");
        }
        state.menus[k].itemCount = 0;
    }
}

}  // namespace pennant
