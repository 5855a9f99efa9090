// The end of the desktop session. Linux ends a session by sending SIGTERM
// (or SIGHUP), a terminal sends SIGINT: these arrive at the bar's client
// window as WM_CLOSE, which saves and ends the loop. (The session manager's
// request to save arrives through the window service as WM_SAVEAPPLICATION.)
#pragma once

#include "pm/types.h"

namespace pm {

class SessionEndService {
  public:
    virtual ~SessionEndService() = default;
    // From now on delivers the session's end to `client`; NULLHANDLE stops
    // that and gives the signals back their previous handling.
    virtual void routeTo(HWND client) = 0;
};

}  // namespace pm

void RouteSessionEnd(HWND client);
