// Wires the POSIX backends the launcher and the item editor need: sessions
// and desktop objects, which start their programs through one starter.
#pragma once

#include <functional>
#include <string>

#include "pm/posix/posix_object_service.h"
#include "pm/posix/posix_session_service.h"
#include "pm/posix/spawn.h"
#include "pm/services.h"

namespace pm::posix {

struct LaunchBackends {
    ProgramStarter starter;
    PosixSessionService sessions{starter};
    PosixObjectService objects{starter};

    // Sets services.sessions and services.objects; `showProperties` answers
    // "OPEN=SETTINGS" (a properties window for a path).
    void install(Services& services, std::function<bool(const std::string& path)> showProperties = {});
};

}  // namespace pm::posix
