// The one notice, said once per run for every X11 backend alike, that
// without an X server they have nothing to act on.
#pragma once

namespace pm::xcb {

void SayNoXServerOnce();

}  // namespace pm::xcb
