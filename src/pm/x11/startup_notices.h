// Start-up notification on X11 (freedesktop startup-notification): a "new:"
// message on the root window for each launch that carries a start-up id,
// so that the desktop shows the launch as busy until the program's window
// maps and gives the id back, and "remove:" for a launch that failed. The
// ids carry the X server time of the user's last click or key press in the
// bar, which the window manager weighs against focus stealing.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <string>

#include "pm/xcb/x_server.h"

namespace pm::x11 {

class StartupNotices : public QAbstractNativeEventFilter {
  public:
    // Null: no X server, and nothing is sent.
    explicit StartupNotices(const xcb::XServer* server);
    ~StartupNotices() override;
    StartupNotices(const StartupNotices&) = delete;
    StartupNotices& operator=(const StartupNotices&) = delete;

    // The time of the last button release or key press the bar had; 0 before any.
    std::uint32_t userTime() const { return userTime_; }
    void begin(const std::string& startupId, const std::string& name);
    void end(const std::string& startupId);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void send(const std::string& text);

    const xcb::XServer* server_;
    xcb_window_t sender_ = XCB_WINDOW_NONE;
    xcb_atom_t begin_ = XCB_ATOM_NONE;
    xcb_atom_t more_ = XCB_ATOM_NONE;
    std::uint32_t userTime_ = 0;
};

// A value of a message: quoted, with '"' and '\' escaped, when it holds a
// space or either of them.
std::string StartupMessageValue(const std::string& value);

}  // namespace pm::x11
