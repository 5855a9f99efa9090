// Wires the X11 backends: the switch list with its task actions, the hook
// library, which tells the switch list which window is the bar, and the
// desktop background. They share the one X server on Qt's connection;
// without it all are the null backends, which do nothing and say so once.
#pragma once

#include <memory>

#include "hook/bar_hook.h"
#include "pm/desktop_background.h"
#include "pm/services.h"
#include "pm/switch_list.h"
#include "pm/xcb/qt_display.h"

namespace pm::x11 {

struct X11Backends {
    xcb::QtDisplay display;  // first made, last gone
    std::unique_ptr<hook::BarHook> hook;
    std::unique_ptr<pm::SwitchListService> switchList;
    std::unique_ptr<pm::DesktopBackgroundService> desktopBackground;
};

// Sets services.hook, services.switchList and services.desktopBackground; keep the result alive while
// they are in use.
std::unique_ptr<X11Backends> InstallX11Backends(pm::Services& services);

}  // namespace pm::x11
