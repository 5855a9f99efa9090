// Watches one window while the bar waits for it to close or to answer a
// ping. It has an X connection of its own, so that the window manager's
// notifications reach it without going through Qt, and it waits in a nested
// Qt event loop: the bar keeps repainting and its timers keep running, but
// user input waits until the wait is over.
#pragma once

#include <chrono>
#include <memory>

#include "pm/xcb/x_server.h"

namespace pm::x11 {

class CloseWatch {
  public:
    // `listed`: the window is in the window manager's client list, so
    // leaving it counts as closing; otherwise only its destruction does.
    static std::unique_ptr<CloseWatch> Open(xcb_window_t window, bool listed);
    CloseWatch(const CloseWatch&) = delete;
    CloseWatch& operator=(const CloseWatch&) = delete;

    // True when the window went within `timeout`.
    bool waitGone(std::chrono::milliseconds timeout);

    enum class Ping { Answered, Unanswered, Gone };
    // Sends _NET_WM_PING and waits up to `timeout` for the answer.
    Ping ping(std::chrono::milliseconds timeout);

  private:
    CloseWatch(std::unique_ptr<xcb::XServer> server, xcb_window_t window, bool listed);
    template <typename Done>
    void runUntil(std::chrono::milliseconds timeout, Done done);
    void pump();
    void note(const xcb_generic_event_t* event);
    bool checkGone();

    std::unique_ptr<xcb::XServer> server_;
    xcb_connection_t* c_;
    xcb_window_t window_;
    bool listed_;
    bool gone_ = false;
    bool maybeGone_ = false;
    bool pingAnswered_ = false;
};

}  // namespace pm::x11
