#include "pm/x11/x11_backends.h"

#include "hook/x11_hook.h"
#include "pm/x11/x11_switch_list.h"

namespace pm::x11 {

X11Backends::X11Backends() = default;
X11Backends::~X11Backends() = default;

std::unique_ptr<X11Backends> InstallX11Backends(pm::Services& services) {
    auto backends = std::make_unique<X11Backends>();
    backends->hook = hook::InstallHook(services);
    SwitchListWiring wiring;
    hook::X11Hook* bar = backends->hook.get();
    wiring.barFrame = [bar] { return bar->barFrame(); };
    backends->switchList = std::make_unique<X11SwitchList>(wiring);
    services.switchList = backends->switchList.get();
    return backends;
}

}  // namespace pm::x11
