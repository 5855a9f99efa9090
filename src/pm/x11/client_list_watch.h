// Tells when the window manager's client list changes: a filter on Qt's own
// X connection sees the root's PropertyNotify for _NET_CLIENT_LIST, so a wait
// for a new window costs nothing while no window comes or goes.
#pragma once

#include <QAbstractNativeEventFilter>

#include "pm/types.h"
#include "pm/xcb/x_server.h"

class QEventLoop;

namespace pm::x11 {

class ClientListWatch final : public QAbstractNativeEventFilter {
  public:
    // Watches from now on; the root's property changes are asked for when
    // Qt has not asked for them already.
    explicit ClientListWatch(xcb::XServer& server);
    ~ClientListWatch() override;
    ClientListWatch(const ClientListWatch&) = delete;
    ClientListWatch& operator=(const ClientListWatch&) = delete;

    // The list is being read: changes from now on count.
    void listRead() { changed_ = false; }
    // Waits in a nested event loop (repainting, no user input) until the
    // list changed since it was last read, `milliseconds` at most.
    void waitForChange(ULONG milliseconds);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    xcb::XServer* server_;
    bool changed_ = false;
    QEventLoop* waiting_ = nullptr;
};

}  // namespace pm::x11
