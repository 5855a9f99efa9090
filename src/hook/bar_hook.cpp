#include "hook/bar_hook.h"

#include "hook/no_x_server_hook.h"
#include "hook/x11_hook.h"
#include "pm/xcb/x_server.h"

namespace hook {

std::unique_ptr<BarHook> OpenHook() {
    if (pm::xcb::XServer* server = pm::xcb::QtXServer()) return std::make_unique<X11Hook>(*server);
    return std::make_unique<NoXServerHook>();
}

}  // namespace hook
