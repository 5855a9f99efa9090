#include "hook/primary_monitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace hook {

MonitorArea PrimaryMonitor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Qt keeps a screen's top left corner in device pixels and scales only
    // its size (and the windows on it, from that corner).
    const QRect g = screen->geometry();
    const double scale = screen->devicePixelRatio();
    return {g.x(), g.y(), std::uint32_t(std::lround(g.width() * scale)), std::uint32_t(std::lround(g.height() * scale)),
            scale};
}

}  // namespace hook
