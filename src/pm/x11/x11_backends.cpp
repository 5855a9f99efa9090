/*
 * Builds the backends on one display and puts plain pointers to them in `services`, while the
 * returned object owns them.
 */
#include "pm/x11/x11_backends.h"

#include "pm/x11/x11_desktop_background.h"
#include "pm/x11/x11_switch_list.h"

namespace pm::x11 {

std::unique_ptr<X11Backends> InstallX11Backends(pm::Services& services) {
    auto backends = std::make_unique<X11Backends>();
    backends->hook = hook::OpenHook(backends->display);
    SwitchListWiring wiring;
    hook::BarHook* bar = backends->hook.get();
    // The raw pointer stays valid: members are destroyed in reverse order, so the switch list goes
    // before the hook.
    wiring.barFrame = [bar] { return bar->barFrame(); };
    backends->switchList = OpenSwitchList(backends->display, wiring);
    services.hook = backends->hook.get();
    backends->desktopBackground = OpenDesktopBackground(backends->display);
    services.switchList = backends->switchList.get();
    services.desktopBackground = backends->desktopBackground.get();
    return backends;
}

}  // namespace pm::x11
