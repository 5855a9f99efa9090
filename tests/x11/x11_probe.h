// What the X11 tests use to look at the screen on their own: a connection of
// the test's own (never Qt's) and waits that keep Qt's events flowing. ctest
// runs these tests one at a time (RESOURCE_LOCK), as they change the whole
// screen (work area, focus, stacking).
#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace pennant::test {

struct XRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class XProbe {
  public:
    XProbe();
    // On the X server `display` names (":N"), not $DISPLAY's.
    explicit XProbe(const std::string& display);
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    xcb_connection_t* c = nullptr;
    xcb_ewmh_connection_t ewmh{};
    xcb_window_t root() const { return ewmh.screens[0]->root; }
    int screenWidth() const { return ewmh.screens[0]->width_in_pixels; }
    int screenHeight() const { return ewmh.screens[0]->height_in_pixels; }

    xcb_atom_t atom(const char* name);
    std::vector<std::uint32_t> longs(xcb_window_t window, xcb_atom_t property);
    std::vector<xcb_window_t> clientList() { return longs(root(), ewmh._NET_CLIENT_LIST); }
    std::vector<xcb_window_t> stacking() { return longs(root(), ewmh._NET_CLIENT_LIST_STACKING); }
    bool listed(xcb_window_t window);
    bool hasState(xcb_window_t window, xcb_atom_t state);
    // _NET_WM_NAME, empty when the window has none.
    std::string name(xcb_window_t window);
    xcb_window_t activeWindow();
    // ICCCM WM_STATE: 0 withdrawn or none, 1 normal, 3 iconic.
    std::uint32_t wmState(xcb_window_t window);
    bool exists(xcb_window_t window);
    bool mapped(xcb_window_t window);
    // The window's place on the root, and with the manager's frame around it.
    XRect rootRect(xcb_window_t window);
    XRect outerRect(xcb_window_t window);
    XRect workArea();

    void setUtf8(xcb_window_t window, xcb_atom_t property, const std::string& text);
    void setLatin1Name(xcb_window_t window, const std::string& latin1);
    // Asks the window manager, as a pager would.
    void requestState(xcb_window_t window, bool add, xcb_atom_t state);
    void requestActivate(xcb_window_t window);
    void requestMaximized(xcb_window_t window);

    // XTEST: moves the pointer and presses or releases a button (X11 numbers).
    void movePointer(int x, int y);
    void button(int x11Button, bool press);
    void sync();
};

// Runs Qt's events until `done` holds (true) or `timeout` passes (false).
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(15));
// Runs Qt's events for `time`.
void RunEventsFor(std::chrono::milliseconds time);

}  // namespace pennant::test
