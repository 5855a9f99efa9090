// The end of the desktop session. Linux ends a session by sending SIGTERM
// (or SIGHUP); a terminal sends SIGINT; the session manager asks running
// programs to save first. These arrive at the bar's client window as the
// messages that save: WM_CLOSE for the signals, WM_SAVEAPPLICATION for the
// save request.
#pragma once

#include "pm/types.h"

namespace pm {

class SessionEndService {
  public:
    virtual ~SessionEndService() = default;
    // From now on delivers the session's end to `client`; NULLHANDLE stops
    // that and gives the signals back their default handling.
    virtual void routeTo(HWND client) = 0;
};

}  // namespace pm

void RouteSessionEnd(HWND client);
