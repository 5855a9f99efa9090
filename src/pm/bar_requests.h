// Requests from outside the bar: a second `pennant --popup`, `--menu N` or
// `--scheduler` (a key binding of the desktop) hands them to the running
// bar, whose client receives each as WM_BARREQUEST.
#pragma once

#include "pm/types.h"

// mp1: the BarRequest; mp2: for OpenMenu, the user menu's number (1..7).
inline constexpr ULONG WM_BARREQUEST = WM_USER + 1;

namespace pm {

enum class BarRequest : int { Popup = 1, OpenMenu = 2, OpenScheduler = 3 };

// The bar's user menus are numbered from 1 to this.
inline constexpr int kRequestableMenus = 7;

class BarRequestService {
  public:
    virtual ~BarRequestService() = default;
    // From now on hands the requests to `client`; NULLHANDLE stops taking
    // them.
    virtual void routeTo(HWND client) = 0;
};

}  // namespace pm

// Does nothing where no service is wired.
void RouteBarRequests(HWND client);
