// A real bar for the X11 tests: the Qt window service's frame with its menu
// bar, placed by the bar rule (screen width + 2, one row off the screen's
// top or bottom edge) and shown. Its client procedure records the commands
// it receives.
#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <vector>

#include "pm/qt/qt_window_service.h"
#include "pm/services.h"

namespace pennant::test {

class XProbe;

class TestBar {
  public:
    // Wires the window service (and what `extra` names) for its lifetime.
    TestBar(XProbe& probe, const pm::Services& extra, LONG height = 24, bool atTop = true);
    ~TestBar();

    HWND frame() const { return windows_.frame; }
    HWND client() const { return windows_.client; }
    xcb_window_t window() const { return window_; }
    LONG height() const { return height_; }
    void place(bool atTop);

    // WM_COMMAND ids the client has received.
    static std::vector<USHORT>& commands();

  private:
    static MRESULT ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

    XProbe& probe_;
    pm::qt::QtWindowService service_;
    std::unique_ptr<pm::ScopedServices> wiring_;
    FrameWindows windows_;
    LONG height_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

}  // namespace pennant::test
