// The queue of posted messages on top of Qt's event loop: a posted message
// is delivered in order with everything else, and WM_QUIT, never delivered,
// ends the message loop (at once, if it comes before the loop runs).
#pragma once

#include <QEventLoop>
#include <QObject>
#include <functional>

#include "pm/types.h"

namespace pm::qt {

class MessagePump : public QObject {
  public:
    using Deliver = std::function<void(HWND, ULONG, MPARAM, MPARAM)>;
    explicit MessagePump(Deliver deliver);

    void post(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
    // Runs until a WM_QUIT is taken from the queue.
    void run();
    // True from the WM_QUIT that ends a running loop until the loop returns.
    bool quitting() const { return quitting_; }
    // Called when that WM_QUIT is taken, to end the modal loops nested in it.
    std::function<void()> onQuit;

  protected:
    bool event(QEvent* event) override;

  private:
    Deliver deliver_;
    QEventLoop* loop_ = nullptr;
    bool quitPending_ = false;
    bool quitting_ = false;
};

}  // namespace pm::qt
