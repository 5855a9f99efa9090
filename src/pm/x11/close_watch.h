// Watches one window while a close of it is under way: whether it goes, and
// whether it answers a ping. It has an X connection of its own, so that the
// window manager's notifications reach it without going through Qt, and it
// hears of them through the event loop: nothing waits, the bar goes on
// answering and what comes next is a continuation called later.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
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

    // Calls `then(true)` once the window has gone, `then(false)` when
    // `timeout` passes first; always from the event loop, never within this
    // call. A continuation still waiting is dropped.
    void whenGone(std::chrono::milliseconds timeout, std::function<void(bool gone)> then);

    enum class Ping { Answered, Unanswered, Gone };
    // Sends _NET_WM_PING and tells what became of it within `timeout`.
    void ping(std::chrono::milliseconds timeout, std::function<void(Ping)> then);

  private:
    CloseWatch(std::unique_ptr<xcb::XServer> server, xcb_window_t window, bool listed);
    void runUntil(std::chrono::milliseconds timeout, std::function<bool()> done, std::function<void(bool)> then);
    void onReadable();
    void finish();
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
    QSocketNotifier notifier_;
    QTimer deadline_;
    std::function<bool()> done_;
    std::function<void(bool)> then_;
};

}  // namespace pm::x11
