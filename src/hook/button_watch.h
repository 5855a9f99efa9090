// Hears the pointer's buttons everywhere on the screen without taking the
// clicks from the programs they are meant for: XInput 2 raw button events on
// the root window, on an X connection of its own that Qt's event loop reads
// through a socket notifier (no thread, no polling).
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>
#include <vector>

#include "pm/xcb/connection.h"

class QSocketNotifier;

namespace hook {

class ButtonWatch {
  public:
    // `x11Button` is after the pointer's button mapping.
    using Handler = std::function<void(int x11Button, bool pressed)>;

    // Null when there is no X server or it lacks XInput 2.2.
    static std::unique_ptr<ButtonWatch> Open(Handler handler);
    ~ButtonWatch();
    ButtonWatch(const ButtonWatch&) = delete;
    ButtonWatch& operator=(const ButtonWatch&) = delete;

  private:
    ButtonWatch(std::unique_ptr<pm::xcb::OwnConnection> connection, Handler handler);
    bool listen();
    void readEvents();
    int mapped(std::uint32_t physical) const;

    std::unique_ptr<pm::xcb::OwnConnection> connection_;
    xcb_connection_t* c_;
    Handler handler_;
    std::uint8_t inputOpcode_ = 0;
    std::vector<std::uint8_t> buttonMap_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace hook
