/*
 * Picks the hook implementation by whether the display yields an X server at the time of the call.
 */
#include "hook/bar_hook.h"

#include "hook/no_x_server_hook.h"
#include "hook/x11_hook.h"
#include "pm/xcb/qt_display.h"

namespace hook {

std::unique_ptr<BarHook> OpenHook(pm::xcb::QtDisplay& display) {
    if (pm::xcb::XServer* server = display.server()) return std::make_unique<X11Hook>(*server);
    return std::make_unique<NoXServerHook>(display);
}

}  // namespace hook
