/*
 * Builds a bar window through the Qt window service, places it at a screen edge and waits until X
 * reports it mapped and in the normal state. The service is wired before the first Win call and
 * unwired only after the frame is destroyed.
 */
#include "x11/test_bar.h"

#include <gtest/gtest.h>

#include "pm/window.h"
#include "x11/x11_probe.h"

namespace pennant::test {

std::vector<USHORT>& TestBar::commands() {
    static std::vector<USHORT> received;
    return received;
}

MRESULT TestBar::ClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        commands().push_back(SHORT1FROMMP(mp1));
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

TestBar::TestBar(XProbe& probe, const pm::Services& extra, LONG height, bool atTop) : probe_(probe), height_(height) {
    pm::Services services = extra;
    services.windows = &service_;
    wiring_ = std::make_unique<pm::ScopedServices>(services);
    // The list is shared by all bars, so a new one starts it empty.
    commands().clear();
    windows_ = WinCreateStdWindow("Pennant", &TestBar::ClientProc, 1);
    place(atTop);
    window_ = WinQueryNativeWindowId(windows_.frame);
    const bool shown = WaitUntil([&] { return probe_.mapped(window_) && probe_.wmState(window_) == 1; });
    if (!shown) ADD_FAILURE() << "the bar was not mapped";
}

TestBar::~TestBar() {
    WinDestroyWindow(windows_.frame);
    wiring_.reset();
}

void TestBar::place(bool atTop) {
    const LONG width = probe_.screenWidth() + 2;
    // PM's y is the bottom edge counted upwards: 768 rows and a height of 24 give 745, so the top
    // edge reaches 769, one row beyond the screen.
    const LONG y = atTop ? probe_.screenHeight() - height_ + 1 : -1;
    WinSetWindowPos(windows_.frame, NULLHANDLE, 0, y, width, height_, SWP_MOVE | SWP_SIZE | SWP_SHOW);
}

}  // namespace pennant::test
