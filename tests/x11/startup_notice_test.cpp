// Start-up notification on the X server: what a listener on the root window
// (a window manager, a panel's busy pointer) receives for a launch that
// begins and one that failed.
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pm/x11/startup_notices.h"
#include "pm/xcb/qt_display.h"
#include "support/test_environment.h"

namespace pennant::test {
namespace {

// A client of its own that hears the root window's client messages.
class RootListener {
  public:
    // connection_ is declared before server_ and so is set first, which the second initialiser
    // relies on. Without a server object the rest is skipped and listening() is false.
    RootListener() : connection_(xcb_connect(nullptr, nullptr)), server_(pm::xcb::XServer::On(connection_)) {
        if (!server_) return;
        // Start-up messages are sent to the root window with the property-change mask, and X
        // delivers a sent event to the clients that selected the mask it was sent with. Client
        // messages have no mask of their own.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, server_->root(), XCB_CW_EVENT_MASK, &mask);
        begin_ = server_->atom("_NET_STARTUP_INFO_BEGIN");
        more_ = server_->atom("_NET_STARTUP_INFO");
        xcb_flush(connection_);
    }
    ~RootListener() { xcb_disconnect(connection_); }

    bool listening() const { return server_ != nullptr; }

    // The next `count` whole messages, pieced together, within a few seconds.
    std::vector<std::string> messages(std::size_t count) {
        std::vector<std::string> whole;
        std::string current;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // On a timeout the messages completed so far are returned, so a missing one shows up as a
        // shorter list. The poll below waits at most 100 ms at a time, which lets the deadline be
        // looked at again.
        while (whole.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&ready, 1, 100);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                // The top bit marks an event that came through SendEvent, as these do, and has to
                // be masked off before the type is compared.
                if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                    const auto* piece = reinterpret_cast<xcb_client_message_event_t*>(event);
                    if (piece->type == begin_) current.clear();
                    if (piece->type == begin_ || piece->type == more_) {
                        const char* bytes = reinterpret_cast<const char*>(piece->data.data8);
                        // A piece carries 20 bytes, and the text ends at the first zero byte. The
                        // removal message below has 67 characters, so it comes as 20, 20, 20 and
                        // 7, and the short piece closes it. A text of exactly 40 would need a
                        // third piece that holds only the zero.
                        const std::size_t length = strnlen(bytes, 20);
                        current.append(bytes, length);
                        if (length < 20) whole.push_back(current);
                    }
                }
                // xcb hands over each event in allocated memory that the caller frees.
                free(event);
            }
        }
        return whole;
    }

  private:
    xcb_connection_t* connection_;
    std::unique_ptr<pm::xcb::XServer> server_;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
};

TEST(StartupNotices, ALaunchIsAnnouncedAndAFailedOneTakenBack) {
    PENNANT_REQUIRE_X11();
    pm::xcb::QtDisplay display;
    // Created before the notices are sent, because X does not keep events for clients that select
    // them later.
    RootListener listener;
    ASSERT_TRUE(listener.listening());
    pm::x11::StartupNotices notices(display.server());
    const std::string id = "pennant-42-host-org.example.Long_Named_Viewer-7_TIME1234";
    notices.begin(id, "Picture \"Viewer\"");
    notices.end(id);
    // The comparison covers the order too: the launch first, then its removal under the same ID.
    // The quotes in the name are expected with a backslash before each.
    EXPECT_EQ(
        listener.messages(2),
        (std::vector<std::string>{"new: ID=" + id + " NAME=\"Picture \\\"Viewer\\\"\" SCREEN=0", "remove: ID=" + id}));
}

}  // namespace
}  // namespace pennant::test
