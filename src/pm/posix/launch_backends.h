// Wires the backends the launcher needs: sessions, desktop objects and the
// repainting sleep.
#pragma once

#include "pm/services.h"

namespace pm::posix {

void InstallLaunchBackends(Services& services);

}  // namespace pm::posix
