/*
 * Creates the bar window and readies its menu for the user's own menus. The steps run in order:
 * the screen metrics give the bar its size, creating the bar gives the menu handle, and blanking
 * the slots needs that handle.
 */
#include "shell/bar_creation.h"

#include "bar/bar_operations.h"
#include "pm/system_values.h"
#include "resources/menu_templates.h"
#include "shell/bar_window.h"

namespace pennant {

void QueryScreenMetrics(Program& program) {
    program.bar.metrics.screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    program.bar.metrics.screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    program.bar.metrics.barHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) + 2;
    program.bar.metrics.defaultBarHeight = program.bar.metrics.barHeight;
}

void CreateBar(Program& program) {
    program.bar.windows = WinCreateStdWindow("Pennant", BarWindowProc, MENU_BAR);
    // Ties the window to the program; messages that arrive while the window is still being created
    // come before this pointer is set.
    WinSetWindowPtr(program.bar.windows.client, &program);
    // Minimised until start-up has placed and filled it.
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0,
                    program.bar.metrics.screenHeight - program.bar.metrics.barHeight, program.bar.metrics.screenWidth,
                    program.bar.metrics.barHeight, SWP_SIZE | SWP_MOVE | SWP_MINIMIZE);
    program.bar.windows.menu = WinWindowFromID(program.bar.windows.frame, FID_MENU);
}

void BlankUserMenuSlots(Program& program) {
    program.settings.menuCount = 0;
    program.editor.currentMenu = 100;
    for (int k = 0; k < MAX_MENUS; ++k) {
        const USHORT slot = MenuCommandId(k);
        if (const auto definition = WinQueryMenuItem(program.bar.windows.menu, slot, 1)) {
            // Saved before the slot is blanked, because blanking replaces the entry and its
            // original definition could no longer be queried.
            program.bar.slotDefinitions[k] = *definition;
            BlankUserMenuSlot(program.bar, k);
        } else {
            // With no definition to save, only the text is cleared.
            WinSetMenuItemText(program.bar.windows.menu, slot, "");
        }
        program.settings.menus[k].itemCount = 0;
    }
}

}  // namespace pennant
