#include "pm/x11/close_watch.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "pm/x11/window_facts.h"
#include "pm/x11/window_requests.h"

namespace pm::x11 {

std::unique_ptr<CloseWatch> CloseWatch::Open(xcb_window_t window, bool listed) {
    std::unique_ptr<xcb::XServer> server = xcb::XServer::OnOwnConnection();
    if (!server) return nullptr;
    xcb_connection_t* c = server->connection();
    std::unique_ptr<CloseWatch> watch(new CloseWatch(std::move(server), window, listed));
    // The root tells of client-list changes and carries ping answers; the
    // window itself tells of its destruction.
    const std::uint32_t rootMask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, watch->server_->root(), XCB_CW_EVENT_MASK, &rootMask);
    const std::uint32_t windowMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_discard_reply(c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &windowMask).sequence);
    watch->gone_ = watch->checkGone();
    return watch;
}

CloseWatch::CloseWatch(std::unique_ptr<xcb::XServer> server, xcb_window_t window, bool listed)
    : server_(std::move(server)), c_(server_->connection()), window_(window), listed_(listed) {}

bool CloseWatch::waitGone(std::chrono::milliseconds timeout) {
    runUntil(timeout, [this] { return gone_; });
    return gone_;
}

CloseWatch::Ping CloseWatch::ping(std::chrono::milliseconds timeout) {
    if (gone_) return Ping::Gone;
    pingAnswered_ = false;
    SendPing(*server_, window_);
    runUntil(timeout, [this] { return gone_ || pingAnswered_; });
    if (gone_) return Ping::Gone;
    return pingAnswered_ ? Ping::Answered : Ping::Unanswered;
}

template <typename Done>
void CloseWatch::runUntil(std::chrono::milliseconds timeout, Done done) {
    pump();
    if (done() || xcb_connection_has_error(c_)) return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QSocketNotifier notifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        pump();
        if (done() || xcb_connection_has_error(c_)) loop.quit();
    });
    timer.start(timeout);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Reads every event there is; a hint that the window may have gone is
// checked with the server, which may queue further events meanwhile.
void CloseWatch::pump() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        note(event);
        std::free(event);
    }
    while (maybeGone_ && !gone_) {
        maybeGone_ = false;
        gone_ = checkGone();
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c_)) {
            note(event);
            std::free(event);
        }
    }
}

void CloseWatch::note(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7F) {
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) gone_ = true;
            break;
        case XCB_UNMAP_NOTIFY:
            if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_) maybeGone_ = true;
            break;
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == server_->ewmh._NET_CLIENT_LIST) {
                maybeGone_ = true;
            }
            break;
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->format == 32 && message->type == server_->ewmh.WM_PROTOCOLS &&
                message->data.data32[0] == server_->ewmh._NET_WM_PING && message->data.data32[2] == window_) {
                pingAnswered_ = true;
            }
            break;
        }
        default:
            break;
    }
}

bool CloseWatch::checkGone() {
    const WindowFacts facts = ReadWindowFacts(*server_, window_);
    if (!facts.exists) return true;
    if (!listed_) return false;
    const std::vector<xcb_window_t> clients = ReadClientList(*server_);
    return std::find(clients.begin(), clients.end(), window_) == clients.end();
}

}  // namespace pm::x11
