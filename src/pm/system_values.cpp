/*
 * Hands screen metric queries and the routing of their changes to the wired service; the desktop
 * handle is unused.
 */
#include "pm/system_values.h"

#include "pm/services.h"

LONG WinQuerySysValue(HWND, LONG id) {
    return pm::require(pm::services().systemValues, "system values").querySysValue(id);
}

void RouteSysValueChanges(HWND window) {
    pm::require(pm::services().systemValues, "system values").routeChanges(window);
}
