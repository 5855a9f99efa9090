#include "pm/posix/launch_backends.h"

#include "pm/posix/posix_object_service.h"
#include "pm/posix/posix_session_service.h"

namespace pm::posix {

void InstallLaunchBackends(Services& services) {
    static PosixSessionService sessions;
    static PosixObjectService objects;
    services.sessions = &sessions;
    services.objects = &objects;
}

}  // namespace pm::posix
