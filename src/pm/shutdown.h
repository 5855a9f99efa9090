// Shutting the system down (the Task List's Shutdown System). On Linux this
// is systemd-logind's PowerOff, asked for interactively so that the session's
// policy agent may ask the user.
#pragma once

#include "pm/types.h"

namespace pm {

class ShutdownService {
  public:
    virtual ~ShutdownService() = default;
    // Asks the system to power off; false when the request was refused or
    // could not be made.
    virtual bool shutdownSystem() = 0;
};

}  // namespace pm

BOOL WinShutdownSystem();
