#include "pm/posix/launch_backends.h"

#include "pm/posix/posix_object_service.h"
#include "pm/posix/posix_session_service.h"

namespace pm::posix {

void InstallLaunchBackends(Services& services, std::function<bool(const std::string& path)> showProperties) {
    static PosixSessionService sessions;
    static PosixObjectService objects;
    objects.showProperties = std::move(showProperties);
    services.sessions = &sessions;
    services.objects = &objects;
}

}  // namespace pm::posix
