/*
 * Passes the client window on to the request service, if one is wired.
 */
#include "pm/bar_requests.h"

#include "pm/services.h"

void RouteBarRequests(HWND client) {
    if (pm::BarRequestService* requests = pm::services().barRequests) requests->routeTo(client);
}
