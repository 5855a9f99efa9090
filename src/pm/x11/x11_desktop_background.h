// The desktop background on X11, the way setroot programs do it: a
// root-sized pixmap set as the root window's background and named in
// _XROOTPMAP_ID and ESETROOT_PMAP_ID, so that compositors and terminals
// follow. The connection that made it stays open while the bar runs and
// keeps the pixmap when it closes (RetainPermanent), so the picture stays
// after the program ends; a later setter frees it by killing that client.
// The bar's previous picture is freed when a new one replaces it, and one
// an earlier run left is freed the setroot way (KillClient), while the root
// still names it as freeable.
//
// Taking the bar's picture away puts back what the root had before it: the
// earlier _XROOTPMAP_ID pixmap (kept alive meanwhile), or the server's
// default background; a picture another setter showed since is left alone.
// A picture is read and drawn on a thread of its own (`picture_worker.h`),
// so the bar goes on answering; it goes up when it is ready, or, when it
// cannot be shown or takes longer than its deadline, the desktop stays as
// it was. A removal waits for the event loop and for a new picture being
// read, so that a removal followed at once by a new picture (every
// re-apply) neither flashes the earlier background nor, when the new file
// cannot be shown, loses the picture on the desktop.
#pragma once

#include <memory>

#include "pm/desktop_background.h"
#include "pm/xcb/qt_display.h"

namespace pm::x11 {

// Without an X server: the null backend, which does nothing and says so once.
// The display outlives it.
std::unique_ptr<pm::DesktopBackgroundService> OpenDesktopBackground(pm::xcb::QtDisplay& display);

}  // namespace pm::x11
