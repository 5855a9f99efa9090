// The X connections the backends use: Qt's own, for requests about windows
// (no second connection, and Qt's events stay Qt's), or one of a watch's
// own, whose events it reads itself.
#pragma once

#include <xcb/xcb.h>

#include <memory>

namespace pm::xcb {

// Qt's connection, or null when Qt runs without an X server (offscreen).
xcb_connection_t* QtConnection();
// True when Qt had an X connection and it has broken: the server is gone.
bool QtConnectionBroken();

// A connection of its own to $DISPLAY, closed with it.
class OwnConnection {
  public:
    // Null without an X server.
    static std::unique_ptr<OwnConnection> Open();
    ~OwnConnection();
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;

    xcb_connection_t* get() const { return c_; }

  private:
    explicit OwnConnection(xcb_connection_t* c) : c_(c) {}
    xcb_connection_t* c_;
};

}  // namespace pm::xcb
