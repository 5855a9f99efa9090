#include "hook/no_x_server_hook.h"

#include "pm/xcb/no_x_server.h"

namespace hook {

void NoXServerHook::setOptions(const pm::HookOptions&) {}

void NoXServerHook::start(HWND) { pm::xcb::SayNoXServerOnce(); }

}  // namespace hook
