/*
 * Publishes the session and object services by address, so this LaunchBackends must outlive every
 * use of `services`.
 */
#include "pm/posix/launch_backends.h"

namespace pm::posix {

void LaunchBackends::install(Services& services, std::function<bool(const std::string& path)> showProperties) {
    objects.showProperties = std::move(showProperties);
    services.sessions = &sessions;
    services.objects = &objects;
}

}  // namespace pm::posix
