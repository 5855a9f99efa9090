/*
 * Hands the window, or NULLHANDLE to stop, to the session end service.
 */
#include "pm/session_end.h"

#include "pm/services.h"

void RouteSessionEnd(HWND client) { pm::require(pm::services().sessionEnd, "session end").routeTo(client); }
