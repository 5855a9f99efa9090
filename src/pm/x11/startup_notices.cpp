/*
 * Turns launches into client messages on the root window and notes the time of the user's input as
 * it passes through Qt. With a server, the constructor makes the sending window, looks up the two
 * atoms and joins Qt's native event filters; the destructor undoes this. begin() and end() compose
 * the text, quoting values through StartupMessageValue, and send() splits it up.
 */
#include "pm/x11/startup_notices.h"

#include <QCoreApplication>
#include <cstring>

#include "pm/xcb/requests.h"

namespace pm::x11 {

StartupNotices::StartupNotices(const xcb::XServer* server) : server_(server) {
    if (!server_) return;
    xcb_connection_t* c = server_->connection();
    // Messages come from a window of the sender's own; this one is never shown.
    sender_ = xcb_generate_id(c);
    // The server takes an input-only window just with border 0 and depth 0, and
    // XCB_COPY_FROM_PARENT is 0.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, sender_, server_->root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    begin_ = server_->atom("_NET_STARTUP_INFO_BEGIN");
    more_ = server_->atom("_NET_STARTUP_INFO");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

StartupNotices::~StartupNotices() {
    if (!server_) return;
    // Needs the application object, so this must be destroyed before it.
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_destroy_window(server_->connection(), sender_);
    xcb_flush(server_->connection());
}

bool StartupNotices::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events made by SendEvent; masked off, 0x85 counts as 5, a button release.
    switch (event->response_type & 0x7F) {
        case XCB_BUTTON_RELEASE:
            userTime_ = reinterpret_cast<const xcb_button_release_event_t*>(event)->time;
            break;
        case XCB_KEY_PRESS:
            userTime_ = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
            break;
        default:
            break;
    }
    // False lets Qt go on handling the event.
    return false;
}

void StartupNotices::begin(const std::string& startupId, const std::string& name) {
    send("new: ID=" + StartupMessageValue(startupId) + " NAME=" + StartupMessageValue(name) + " SCREEN=0");
}

void StartupNotices::end(const std::string& startupId) { send("remove: ID=" + StartupMessageValue(startupId)); }

// The message goes in pieces of 20 bytes, the first of type BEGIN; its
// closing NUL ends it.
void StartupNotices::send(const std::string& text) {
    if (!server_ || begin_ == XCB_ATOM_NONE || more_ == XCB_ATOM_NONE) return;
    // The NUL counts in the size, so a text of 20 bytes takes a second piece that holds just the
    // NUL.
    const std::string whole = text + '\0';
    for (std::size_t at = 0; at < whole.size(); at += 20) {
        xcb_client_message_event_t piece = xcb::ClientMessage(sender_, at == 0 ? begin_ : more_);
        piece.format = 8;
        std::memset(piece.data.data8, 0, sizeof piece.data.data8);
        // Copies what is left when that is under 20 bytes; the zeros set above fill the rest.
        whole.copy(reinterpret_cast<char*>(piece.data.data8), 20, at);
        xcb::SendEvent(*server_, server_->root(), XCB_EVENT_MASK_PROPERTY_CHANGE, piece);
    }
}

std::string StartupMessageValue(const std::string& value) {
    if (value.find_first_of(" \"\\") == std::string::npos) return value;
    // For example, a"b c becomes "a\"b c".
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace pm::x11
