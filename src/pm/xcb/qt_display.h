// Qt's X display as the X11 backends and the hook library share it: the one
// XServer on Qt's connection, and the notice, said once for all of them,
// that without an X server they have nothing to act on. Whoever wires the
// backends owns it and hands it to each; it outlives them.
#pragma once

#include <memory>

#include "pm/xcb/x_server.h"

namespace pm::xcb {

class QtDisplay {
  public:
    // Made once the application exists: on Qt's connection, or none while
    // Qt runs without an X server.
    QtDisplay();
    QtDisplay(const QtDisplay&) = delete;
    QtDisplay& operator=(const QtDisplay&) = delete;

    // Null without an X server.
    XServer* server() const { return server_.get(); }

    // What the backends without an X server say, on stderr, the first time
    // any of them is used.
    void sayNoXServerOnce();

  private:
    std::unique_ptr<XServer> server_;
    bool said_ = false;
};

}  // namespace pm::xcb
