// The hook service as the X11 backends hold it: it also tells which frame
// is the bar's, so that the switch list can report the bar under its handle.
#pragma once

#include <memory>

#include "pm/hook.h"

namespace pm::xcb {
class QtDisplay;
}

namespace hook {

class BarHook : public pm::HookService {
  public:
    // The frame given to start, 0 before it and after stop (always 0
    // without an X server).
    virtual HWND barFrame() const = 0;
};

// The hook on Qt's X server, or without one the hook that does nothing and
// says so once. The display outlives it.
std::unique_ptr<BarHook> OpenHook(pm::xcb::QtDisplay& display);

}  // namespace hook
