// A Task List Close under way: the request has gone to the window, and the
// rest is carried out from the event loop: the bounded wait for the window
// to go, the ping when it stays, and the end of its process only when it
// does not answer (and is this user's, on this host, and the window's own).
#pragma once

#include <functional>
#include <memory>

#include "pm/types.h"
#include "pm/x11/close_watch.h"
#include "pm/x11/window_facts.h"

namespace pm::x11 {

struct CloseTimes;

class PendingClose {
  public:
    // `finished(gone)` runs once, from the event loop, when the close is over.
    PendingClose(xcb::XServer& server, std::unique_ptr<CloseWatch> watch, WindowFacts facts, PID pid,
                 const CloseTimes& times, std::function<void(bool gone)> finished);
    PendingClose(const PendingClose&) = delete;
    PendingClose& operator=(const PendingClose&) = delete;

  private:
    void afterRequest(bool gone);
    void afterPing(CloseWatch::Ping answer);

    xcb::XServer& server_;
    std::unique_ptr<CloseWatch> watch_;
    WindowFacts facts_;
    PID pid_;
    std::chrono::milliseconds closeTime_;
    std::chrono::milliseconds pingTime_;
    std::function<void(bool)> finished_;
};

}  // namespace pm::x11
