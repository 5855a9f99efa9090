// Screen metrics.
#pragma once

#include "pm/types.h"

namespace pm {

class SystemValueService {
  public:
    virtual ~SystemValueService() = default;
    virtual LONG querySysValue(LONG id) = 0;
};

}  // namespace pm

// SV_CXSCREEN, SV_CYSCREEN, SV_CYMENU; 0 for anything else.
LONG WinQuerySysValue(HWND desktop, LONG id);
