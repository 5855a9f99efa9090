// Wires the POSIX backends the launcher needs: sessions and desktop objects.
// Its repainting sleep is Qt's (pm/qt/qt_sleep_service.h), wired by main.cpp.
#pragma once

#include "pm/services.h"

namespace pm::posix {

void InstallLaunchBackends(Services& services);

}  // namespace pm::posix
