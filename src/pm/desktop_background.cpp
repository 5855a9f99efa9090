/*
 * Hands a desktop background request to the wired service; the window handle is not used.
 */
#include "pm/desktop_background.h"

#include "pm/services.h"

pm::BackgroundOutcome WinSetDesktopBkgnd(HWND, const DESKTOP& record, pm::BackgroundShown shown) {
    return pm::require(pm::services().desktopBackground, "desktop background")
        .setDesktopBackground(record, std::move(shown));
}
