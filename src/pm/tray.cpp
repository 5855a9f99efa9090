/*
 * Switches the wired tray service on or off; without one, does nothing.
 */
#include "pm/tray.h"

#include "pm/services.h"

void WinShowTray(HWND barFrame, bool shown) {
    pm::TrayService* tray = pm::services().tray;
    if (!tray) return;
    if (shown)
        tray->show(barFrame);
    else
        tray->hide();
}
