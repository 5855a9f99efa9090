// Wires the backends the launcher and the item editor need: sessions,
// desktop objects and the repainting sleep.
#pragma once

#include <functional>
#include <string>

#include "pm/services.h"

namespace pm::posix {

// `showProperties` answers "OPEN=SETTINGS" (a properties window for a path).
void InstallLaunchBackends(Services& services, std::function<bool(const std::string& path)> showProperties = {});

}  // namespace pm::posix
