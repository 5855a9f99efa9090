/*
 * Listens on its own X connection for signs of a new window manager and for changes to one watched
 * window. Open runs listen, which looks up the atoms, selects events on the root window, records
 * the present manager and ties the socket notifier to readEvents. readEvents only gathers hints
 * from the queue; tellManagerChange then asks the server who manages now and compares the answer
 * with last_. watchWindow adds the window and its handler on the same connection.
 */
#include "hook/window_manager_watch.h"

#include <QSocketNotifier>
#include <cstdlib>
#include <cstring>

#include "pm/xcb/property.h"
#include "pm/xcb/reply.h"

namespace hook {
namespace {

using pm::xcb::Reply;

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

std::unique_ptr<WindowManagerWatch> WindowManagerWatch::Open(Handler changed) {
    std::unique_ptr<pm::xcb::OwnConnection> connection = pm::xcb::OwnConnection::Open();
    if (!connection) return nullptr;
    std::unique_ptr<WindowManagerWatch> watch(new WindowManagerWatch(std::move(connection), std::move(changed)));
    if (!watch->listen()) return nullptr;
    return watch;
}

WindowManagerWatch::WindowManagerWatch(std::unique_ptr<pm::xcb::OwnConnection> connection, Handler changed)
    : connection_(std::move(connection)), c_(connection_->get()), changed_(std::move(changed)) {}

// The notifier goes before the connection it reads.
WindowManagerWatch::~WindowManagerWatch() { notifier_.reset(); }

bool WindowManagerWatch::listen() {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    selection_ = Intern(c_, "WM_S0");
    manager_ = Intern(c_, "MANAGER");
    supportingCheck_ = Intern(c_, "_NET_SUPPORTING_WM_CHECK");
    wmState_ = Intern(c_, "WM_STATE");
    // Only the two atoms that current depends on are required. Without the others, the comparisons
    // in readEvents find no match.
    if (selection_ == XCB_ATOM_NONE || supportingCheck_ == XCB_ATOM_NONE) return false;
    // MANAGER goes to the root with StructureNotify; the check is a property.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_generic_error_t* error =
        xcb_request_check(c_, xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return false;
    }
    // The manager running now (if any) is the one the bar meets at start.
    last_ = current();
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    return true;
}

void WindowManagerWatch::watchWindow(xcb_window_t window, Handler windowChanged) {
    window_ = window;
    windowChanged_ = std::move(windowChanged);
    // Event masks are each client's own: Qt's on the same window stay as they are.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Sent unchecked: if the window is gone, the error turns up in the event queue with type 0,
    // which readEvents passes over.
    xcb_change_window_attributes(c_, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
}

WindowManagerWatch::Manager WindowManagerWatch::current() {
    const xcb_get_selection_owner_cookie_t owner = xcb_get_selection_owner(c_, selection_);
    pm::xcb::PropertyRequest check(c_, root_, supportingCheck_, XCB_ATOM_WINDOW, 1);
    // A manager may show itself by only one of the two signs, so both are recorded and compared.
    Manager now;
    Reply<xcb_get_selection_owner_reply_t> ownerReply(xcb_get_selection_owner_reply(c_, owner, nullptr));
    if (ownerReply) now.selectionOwner = ownerReply->owner;
    const std::vector<std::uint32_t> windows = pm::xcb::LongsOf(check.take());
    if (!windows.empty()) now.supportingCheck = windows.front();
    return now;
}

void WindowManagerWatch::readEvents() {
    if (xcb_connection_has_error(c_)) {
        // A dead connection's socket can stay readable and would call this function over and over.
        notifier_->setEnabled(false);
        return;
    }
    // The flags cover the whole queue, so a burst of events leads to at most one call of each
    // handler per pass.
    bool maybeChanged = false;
    bool windowChanged = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        Reply<xcb_generic_event_t> owned(event);
        // The top bit marks events made by SendEvent. MANAGER messages arrive that way: a client
        // message, type 33, then reads 161 and matches only after masking.
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            maybeChanged |= change->window == root_ && change->atom == supportingCheck_;
            windowChanged |= change->window == window_ && change->atom == wmState_;
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // The second data word names the selection that was taken; messages about other
            // selections, such as a system tray's, are left out.
            maybeChanged |= message->type == manager_ && message->data.data32[1] == selection_;
        } else if (type == XCB_UNMAP_NOTIFY) {
            windowChanged |= reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window_;
        } else if (type == XCB_REPARENT_NOTIFY) {
            windowChanged |= reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == window_;
        }
    }
    if (maybeChanged) tellManagerChange();
    // Last: the manager's handover above may itself have let the window go.
    if (windowChanged && windowChanged_) windowChanged_();
}

void WindowManagerWatch::tellManagerChange() {
    const Manager now = current();
    // One takeover can cause several hints, for example a MANAGER message and later a property
    // change. The second finds the same manager and stops here.
    if (now == last_) return;
    // Stored even when both signs are none, so that after such a gap a manager returning with the
    // same window ids still counts as a change.
    last_ = now;
    // A manager that went away leaves nothing to tell; its successor will.
    if (now.selectionOwner == XCB_WINDOW_NONE && now.supportingCheck == XCB_WINDOW_NONE) return;
    changed_();
}

}  // namespace hook
