// Tells when the window manager's client list changes: a filter on Qt's own
// X connection sees the root's PropertyNotify for _NET_CLIENT_LIST, so a wait
// for a new window costs nothing while no window comes or goes. Those who
// watch hear of it from the event loop, once for a burst of changes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>
#include <map>

#include "pm/types.h"
#include "pm/xcb/x_server.h"

namespace pm::x11 {

class ClientListWatch final : public QAbstractNativeEventFilter {
  public:
    // Watches from now on; the root's property changes are asked for when
    // Qt has not asked for them already.
    explicit ClientListWatch(xcb::XServer& server);
    ~ClientListWatch() override;
    ClientListWatch(const ClientListWatch&) = delete;
    ClientListWatch& operator=(const ClientListWatch&) = delete;

    // `changed` runs after each change from now on, until remove(id).
    ULONG add(std::function<void()> changed);
    void remove(ULONG id);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void tell();

    xcb::XServer* server_;
    QObject context_;
    bool told_ = true;  // no change waits to be told
    ULONG lastId_ = 0;
    std::map<ULONG, std::function<void()>> watchers_;
};

}  // namespace pm::x11
