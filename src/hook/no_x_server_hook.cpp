/*
 * Ignores the options and answers start with the display's notice.
 */
#include "hook/no_x_server_hook.h"

namespace hook {

void NoXServerHook::setOptions(const pm::HookOptions&) {}

void NoXServerHook::start(HWND) { display_.sayNoXServerOnce(); }

}  // namespace hook
