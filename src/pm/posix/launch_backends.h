// Wires the POSIX backends the launcher and the item editor need: sessions
// and desktop objects. Its repainting sleep is Qt's
// (pm/qt/qt_sleep_service.h), wired by main.cpp.
#pragma once

#include <functional>
#include <string>

#include "pm/services.h"

namespace pm::posix {

// `showProperties` answers "OPEN=SETTINGS" (a properties window for a path).
void InstallLaunchBackends(Services& services, std::function<bool(const std::string& path)> showProperties = {});

}  // namespace pm::posix
