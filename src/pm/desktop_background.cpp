#include "pm/desktop_background.h"

#include "pm/services.h"

pm::BackgroundOutcome WinSetDesktopBkgnd(HWND, const DESKTOP& record) {
    return pm::require(pm::services().desktopBackground, "desktop background").setDesktopBackground(record);
}
