// Shutdown System through systemd-logind: Manager.PowerOff(interactive) on
// the system bus, so that the session's policy agent may ask the user.
// PENNANT_LOGIN1_BUS=session sends it to the session bus instead (tests);
// the system bus itself follows DBUS_SYSTEM_BUS_ADDRESS.
#pragma once

#include <memory>

#include "pm/services.h"
#include "pm/shutdown.h"

namespace pm::dbus {

class LogindShutdown final : public pm::ShutdownService {
  public:
    bool shutdownSystem() override;
};

// Sets services.shutdown; keep the result alive while it is in use.
std::unique_ptr<LogindShutdown> InstallLogindShutdown(pm::Services& services);

}  // namespace pm::dbus
