// Wires the X11 backends: the switch list with its task actions, and the
// hook library, which tells the switch list which window is the bar.
#pragma once

#include <memory>

#include "pm/services.h"

namespace hook {
class X11Hook;
}

namespace pm::x11 {

class X11SwitchList;

struct X11Backends {
    X11Backends();
    ~X11Backends();
    std::unique_ptr<hook::X11Hook> hook;
    std::unique_ptr<X11SwitchList> switchList;
};

// Sets services.hook and services.switchList; keep the result alive while
// they are in use. Without an X server both do nothing and say so once.
std::unique_ptr<X11Backends> InstallX11Backends(pm::Services& services);

}  // namespace pm::x11
