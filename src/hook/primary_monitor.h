// The primary monitor as the X server counts: device pixels in the root
// window, whatever scale Qt draws at.
#pragma once

#include <cstdint>

namespace hook {

struct MonitorArea {
    std::int32_t x = 0, y = 0;
    std::uint32_t width = 0, height = 0;
    double scale = 1.0;  // device pixels per pixel of the bar's geometry
};

// Empty (width 0) when Qt knows no screen.
MonitorArea PrimaryMonitor();

}  // namespace hook
