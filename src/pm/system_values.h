// Screen metrics.
#pragma once

#include "pm/types.h"

namespace pm {

class SystemValueService {
  public:
    virtual ~SystemValueService() = default;
    virtual LONG querySysValue(LONG id) = 0;
    // Posts WM_SYSVALUECHANGED to `window` once the screen's values have
    // changed (a monitor plugged in or out, turned, given a new resolution,
    // another made primary); NULLHANDLE stops it.
    virtual void routeChanges(HWND window) { (void)window; }
};

}  // namespace pm

// SV_CXSCREEN, SV_CYSCREEN, SV_CYMENU; 0 for anything else.
LONG WinQuerySysValue(HWND desktop, LONG id);

// Where WM_SYSVALUECHANGED goes; NULLHANDLE: nowhere.
void RouteSysValueChanges(HWND window);
