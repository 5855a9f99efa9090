/*
 * Follows one window over a separate X connection and reports through a single pending
 * continuation. Both whenGone and ping hand runUntil a condition and a continuation; socket
 * activity runs pump, which turns events into flags, and finish calls the continuation when the
 * condition holds, the connection fails or the deadline passes. Since there is one done_ and one
 * then_, a new request replaces the one before.
 */
#include "pm/x11/close_watch.h"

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
    // The window may already be destroyed; the checked request with its reply discarded keeps that
    // error out of the event queue.
    xcb_discard_reply(c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &windowMask).sequence);
    // Asked after the events are selected: a window that went earlier sends no notification, and
    // one that goes later does.
    watch->gone_ = watch->checkGone();
    return watch;
}

CloseWatch::CloseWatch(std::unique_ptr<xcb::XServer> server, xcb_window_t window, bool listed)
    : server_(std::move(server)),
      c_(server_->connection()),
      window_(window),
      listed_(listed),
      notifier_(xcb_get_file_descriptor(c_), QSocketNotifier::Read) {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, [this] { finish(); });
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { onReadable(); });
}

void CloseWatch::whenGone(std::chrono::milliseconds timeout, std::function<void(bool gone)> then) {
    runUntil(
        timeout, [this] { return gone_; }, std::move(then));
}

void CloseWatch::ping(std::chrono::milliseconds timeout, std::function<void(Ping)> then) {
    auto told = [this, then = std::move(then)](bool) {
        // Going takes precedence over an answer, so a window that answered and then went is
        // reported as Gone. A failed connection ends as Unanswered unless one of the two was seen
        // before.
        if (gone_) return then(Ping::Gone);
        then(pingAnswered_ ? Ping::Answered : Ping::Unanswered);
    };
    pingAnswered_ = false;
    if (!gone_) SendPing(*server_, window_);
    runUntil(
        timeout, [this] { return gone_ || pingAnswered_; }, std::move(told));
}

void CloseWatch::runUntil(std::chrono::milliseconds timeout, std::function<bool()> done,
                          std::function<void(bool)> then) {
    done_ = std::move(done);
    then_ = std::move(then);
    // Events that an earlier request already read into xcb's queue do not make the socket readable
    // again, so they are taken before waiting.
    pump();
    const bool over = done_() || xcb_connection_has_error(c_);
    // Even a result known now goes through the timer, with zero delay, so the continuation runs
    // from the event loop and not inside the caller.
    deadline_.start(over ? std::chrono::milliseconds(0) : timeout);
}

void CloseWatch::onReadable() {
    pump();
    // With no request waiting done_ is empty, and calling an empty function would throw; events
    // are still noted then.
    if (done_ && (done_() || xcb_connection_has_error(c_))) finish();
}

// The continuation is taken first: it may start the next step on this watch
// or end the watch altogether.
void CloseWatch::finish() {
    deadline_.stop();
    if (!then_) return;
    const bool reached = done_ && done_();
    // Moved to a local and the members cleared before the call, so a request made by the
    // continuation is not wiped afterwards. Since the continuation may also delete this object, no
    // member may be touched after it.
    std::function<void(bool)> then = std::move(then_);
    then_ = {};
    done_ = {};
    then(reached);
}

// Reads every event there is; a hint that the window may have gone is
// checked with the server, which may queue further events meanwhile.
void CloseWatch::pump() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        note(event);
        std::free(event);
    }
    while (maybeGone_ && !gone_) {
        // Cleared before asking, so that a hint noted while the replies were awaited starts
        // another round. Those waits can move events from the socket into the queue, which is why
        // the queue is emptied after each check.
        maybeGone_ = false;
        gone_ = checkGone();
        while (xcb_generic_event_t* event = xcb_poll_for_queued_event(c_)) {
            note(event);
            std::free(event);
        }
    }
}

void CloseWatch::note(const xcb_generic_event_t* event) {
    // The top bit marks events sent by another client, as ping answers are; it is masked off to
    // compare the type alone.
    switch (event->response_type & 0x7F) {
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_) gone_ = true;
            break;
        case XCB_UNMAP_NOTIFY:
            // Unmapping is only a hint, since a window can be unmapped and still exist; checkGone
            // decides.
            if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_) maybeGone_ = true;
            break;
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == server_->ewmh._NET_CLIENT_LIST) {
                maybeGone_ = true;
            }
            break;
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // A ping answer carries the pinged window in its third data item, so answers about
            // other windows are ignored.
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
    // A window that was not listed at the start would look gone at once if judged by the list, so
    // existing is enough for it.
    if (!listed_) return false;
    const std::vector<xcb_window_t> clients = ReadClientList(*server_);
    return std::find(clients.begin(), clients.end(), window_) == clients.end();
}

}  // namespace pm::x11
