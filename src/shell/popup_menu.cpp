#include "shell/popup_menu.h"

#include "clock/clock_text.h"
#include "pm/message_box.h"
#include "resources/menu_templates.h"

namespace pennant {

namespace {

constexpr ULONG kPopupFlags = PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_KEYBOARD;

}  // namespace

void ShowPopupMenu(Program& program) {
    if (program.shell.popupMenu != NULLHANDLE) WinDestroyWindow(program.shell.popupMenu);
    program.shell.popupMenu = WinLoadMenu(HWND_DESKTOP, MENU_BAR);
    const HWND popup = program.shell.popupMenu;

    for (int k = 0; k < MAX_MENUS; ++k) {
        if (k < program.settings.menuCount) {
            WinSetMenuItemText(popup, MenuCommandId(k), program.settings.menus[k].name.str());
        } else {
            // Deleted with its pull-down: nothing else holds this copy's
            // pull-down, and a removed one would outlive every pop-up.
            WinDeleteMenuItem(popup, MenuCommandId(k), 1);
        }
    }
    UpdateClockText(program.settings.options, popup);

    const POINTL at = WinQueryPointerPos(HWND_DESKTOP);
    // Owned by the menu bar, so its selections and commands travel the
    // menu bar's way.
    WinPopupMenu(HWND_DESKTOP, program.bar.windows.menu, popup, at.x, at.y, 0, kPopupFlags);
}

void ShowAppearanceMenu(Program& program) {
    if (program.shell.popupMenu != NULLHANDLE) WinDestroyWindow(program.shell.popupMenu);
    program.shell.popupMenu = WinLoadMenu(HWND_DESKTOP, MENU_APPEARANCE);
    const POINTL at = WinQueryPointerPos(HWND_DESKTOP);
    WinPopupMenu(HWND_DESKTOP, program.bar.windows.menu, program.shell.popupMenu, at.x, at.y, 0, kPopupFlags);
}

void ShowUserMenuPopup(Program& program, int menuIndex) {
    if (menuIndex < 0 || menuIndex >= program.settings.menuCount) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    if (program.shell.popupMenu != NULLHANDLE) WinDestroyWindow(program.shell.popupMenu);
    program.shell.popupMenu = WinLoadMenu(HWND_DESKTOP, MENU_BAR);
    const std::optional<MENUITEM> slot = WinQueryMenuItem(program.shell.popupMenu, MenuCommandId(menuIndex), 0);
    if (!slot || slot->hwndSubMenu == NULLHANDLE) return;
    // Its items are filled as it opens, as on the bar, and it is owned by the
    // menu bar, so that a chosen item launches the menu bar's way.
    const POINTL at = WinQueryPointerPos(HWND_DESKTOP);
    WinPopupMenu(HWND_DESKTOP, program.bar.windows.menu, slot->hwndSubMenu, at.x, at.y, 0, kPopupFlags);
}

}  // namespace pennant
