/*
 * Filters Qt's native X events for a change of _NET_CLIENT_LIST on the root and queues one call
 * that runs the registered callbacks. The told_ flag joins filter and call: the filter clears it
 * when it queues, and tell() sets it again, so further changes in between queue nothing.
 */
#include "pm/x11/client_list_watch.h"

#include <QCoreApplication>
#include <vector>

#include "pm/xcb/reply.h"

namespace pm::x11 {

ClientListWatch::ClientListWatch(xcb::XServer& server) : server_(&server) {
    xcb_connection_t* c = server.connection();
    xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, server.root()), nullptr));
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE)) {
        // Setting the event mask replaces the one this connection had on the root, so the bits
        // already chosen are kept.
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, server.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ClientListWatch::~ClientListWatch() {
    // The application object may already be gone at shutdown; then there is no filter to remove.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

ULONG ClientListWatch::add(std::function<void()> changed) {
    // Zero is skipped when the counter wraps, so it is not handed out as an id.
    if (++lastId_ == 0) ++lastId_;
    watchers_.emplace(lastId_, std::move(changed));
    return lastId_;
}

void ClientListWatch::remove(ULONG id) { watchers_.erase(id); }

// A watcher may read the list, start or end watches: each runs outside Qt's
// event dispatch, and only those still watching are told.
void ClientListWatch::tell() {
    // Set before the callbacks run, so that a change arriving during one of them queues another
    // round.
    told_ = true;
    std::vector<ULONG> ids;
    for (const auto& [id, changed] : watchers_) ids.push_back(id);
    for (ULONG id : ids) {
        const auto found = watchers_.find(id);
        if (found == watchers_.end()) continue;
        // A copy, because the callback may remove its own entry and would otherwise destroy the
        // function while it runs.
        const std::function<void()> changed = found->second;
        changed();
    }
}

bool ClientListWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != server_->root() || notify->atom != server_->ewmh._NET_CLIENT_LIST) return false;
    if (told_ && !watchers_.empty()) {
        told_ = false;
        // The call is bound to context_, so one still queued when this object is destroyed is
        // dropped with it.
        QMetaObject::invokeMethod(
            &context_, [this] { tell(); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace pm::x11
