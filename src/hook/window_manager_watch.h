// Hears a window manager appear or change: a new owner of the WM_S0
// selection (which a manager announces with MANAGER on the root, ICCCM 2.8)
// or a new _NET_SUPPORTING_WM_CHECK on the root. A manager reads a window's
// dock state, desktops and struts when it takes the window over, and a
// request sent before it ran went nowhere, so the bar sets them again.
// It also hears what managers do to the bar's window (unmapped, reparented,
// its WM_STATE changed), so that a bar a manager let go of in the middle of
// taking it over is mapped again. On an X connection of its own that Qt's
// event loop reads through a socket notifier (no thread, no polling).
#pragma once

#include <xcb/xcb.h>

#include <functional>
#include <memory>

#include "pm/xcb/connection.h"

class QSocketNotifier;

namespace hook {

class WindowManagerWatch {
  public:
    using Handler = std::function<void()>;

    // Null when there is no X server. `changed` runs when a manager is
    // there and it is not the one there before.
    static std::unique_ptr<WindowManagerWatch> Open(Handler changed);
    ~WindowManagerWatch();
    // From now on `windowChanged` runs when `window` is unmapped or
    // reparented or its WM_STATE changes.
    void watchWindow(xcb_window_t window, Handler windowChanged);
    WindowManagerWatch(const WindowManagerWatch&) = delete;
    WindowManagerWatch& operator=(const WindowManagerWatch&) = delete;

  private:
    struct Manager {
        xcb_window_t selectionOwner = XCB_WINDOW_NONE;
        xcb_window_t supportingCheck = XCB_WINDOW_NONE;
        bool operator==(const Manager&) const = default;
    };

    WindowManagerWatch(std::unique_ptr<pm::xcb::OwnConnection> connection, Handler changed);
    bool listen();
    Manager current();
    void readEvents();
    void tellManagerChange();

    std::unique_ptr<pm::xcb::OwnConnection> connection_;
    xcb_connection_t* c_;
    Handler changed_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    Handler windowChanged_;
    xcb_atom_t wmState_ = XCB_ATOM_NONE;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t manager_ = XCB_ATOM_NONE;
    xcb_atom_t supportingCheck_ = XCB_ATOM_NONE;
    Manager last_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace hook
