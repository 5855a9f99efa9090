// Force-on-top under openbox: the bar as an always-on-top dock reserving its
// rows at the top or bottom, and back to a plain window.
#include <gtest/gtest.h>

#include <algorithm>

#include "hook/bar_hook.h"
#include "pm/xcb/qt_display.h"
#include "support/test_environment.h"
#include "x11/test_bar.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

// Switches force-on-top on and off through the bar hook and checks what the window manager makes
// of it: window type, reserved rows, work area, stacking and position. Each test starts the hook
// on a TestBar's frame, sets options and then waits, since the window manager answers in its own
// time. The hook is stopped while the bar still exists, because the bar is local to the test and
// goes before the fixture's hook.
constexpr LONG kBarHeight = 24;
constexpr int kReserved = kBarHeight - 1;  // the row off the screen's edge is not reserved

// Fills HookOptions by position, so the values must follow the order of its members.
pm::HookOptions Options(bool atTop, LONG forceOnTop) { return {atTop ? 1 : 0, kBarHeight, forceOnTop, 0, WM_CHORD}; }

class DockTest : public ::testing::Test {
  protected:
    XProbe probe;
    pm::xcb::QtDisplay display;
    std::unique_ptr<hook::BarHook> opened_ = ::hook::OpenHook(display);
    // Bound to what `opened_` holds, so it must be declared after it.
    hook::BarHook& hook = *opened_;

    // True when dock is the sole type listed; a missing property or a longer list gives false.
    bool isDock(xcb_window_t w) {
        return probe.longs(w, probe.ewmh._NET_WM_WINDOW_TYPE) ==
               std::vector<std::uint32_t>{probe.ewmh._NET_WM_WINDOW_TYPE_DOCK};
    }
    // The stacking list runs from bottom to top, so a higher index is nearer the viewer. Both
    // windows must be in it, as a missing one would get the index past the end.
    bool above(xcb_window_t upper, xcb_window_t lower) {
        const auto order = probe.stacking();
        const auto at = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        return at(upper) > at(lower);
    }
};

TEST_F(DockTest, ForceOnTopMakesTheBarADockThatReservesItsRowsAtEitherEdge) {
    PENNANT_REQUIRE_X11();
    TestBar bar(probe, {}, kBarHeight);
    hook.start(bar.frame());
    const int width = probe.screenWidth(), height = probe.screenHeight();
    // The strut's first four values are left, right, top and bottom; the other eight are a start
    // and end for each edge. On a screen 1280 wide the top bar reserves 23 rows over columns 0 to
    // 1279. The bar is 24 rows high with one off the screen: it starts at -1 at the top, and at
    // 777 on a screen 800 high.
    struct Case {
        bool atTop;
        std::vector<std::uint32_t> strutPartial;
        XRect workArea;
        int barY;
    } cases[] = {
        {true,
         {0, 0, kReserved, 0, 0, 0, 0, 0, 0, std::uint32_t(width - 1), 0, 0},
         {0, kReserved, width, height - kReserved},
         -1},
        {false,
         {0, 0, 0, kReserved, 0, 0, 0, 0, 0, 0, 0, std::uint32_t(width - 1)},
         {0, 0, width, height - kReserved},
         height - kReserved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atTop ? "at the top" : "at the bottom");
        bar.place(c.atTop);
        // The second case moves a bar that is already a dock, without switching force-on-top off
        // in between.
        hook.setOptions(Options(c.atTop, 1));
        const xcb_window_t w = bar.window();

        ASSERT_TRUE(WaitUntil([&] {
            // A WM_STATE of 1 is NormalState: the window is managed and shown, not just given a
            // new type.
            return isDock(w) && probe.wmState(w) == 1 && probe.workArea().y == c.workArea.y &&
                   probe.workArea().height == c.workArea.height;
        }));
        EXPECT_EQ(probe.longs(w, probe.ewmh._NET_WM_STRUT_PARTIAL), c.strutPartial);
        EXPECT_EQ(probe.longs(w, probe.ewmh._NET_WM_STRUT),
                  std::vector<std::uint32_t>(c.strutPartial.begin(), c.strutPartial.begin() + 4));
        EXPECT_TRUE(probe.hasState(w, probe.ewmh._NET_WM_STATE_ABOVE));
        // On every desktop (openbox says so with the desktop, not with _NET_WM_STATE_STICKY).
        EXPECT_EQ(probe.longs(w, probe.ewmh._NET_WM_DESKTOP), std::vector<std::uint32_t>{0xFFFFFFFF});
        // Made a dock while mapped, it is still where the bar rule put it.
        EXPECT_TRUE(WaitUntil([&] { return probe.rootRect(w).y == c.barY; }));
        EXPECT_EQ(probe.rootRect(w).width, width + 2);
    }

    hook.setOptions(Options(true, 0));

    const xcb_window_t w = bar.window();
    EXPECT_TRUE(WaitUntil([&] { return !isDock(w) && probe.wmState(w) == 1 && probe.workArea().height == height; }));
    // The properties must be gone altogether; a strut set to zeros would still have values.
    EXPECT_TRUE(probe.longs(w, probe.ewmh._NET_WM_STRUT_PARTIAL).empty());
    EXPECT_TRUE(probe.longs(w, probe.ewmh._NET_WM_STRUT).empty());
    EXPECT_FALSE(probe.hasState(w, probe.ewmh._NET_WM_STATE_ABOVE));
    hook.stop();
}

TEST_F(DockTest, AMaximisedWindowSizesBelowTheBarOnlyWhileForceOnTopIsOn) {
    PENNANT_REQUIRE_X11();
    TestBar bar(probe, {}, kBarHeight);
    hook.start(bar.frame());
    hook.setOptions(Options(true, 1));
    ASSERT_TRUE(WaitUntil([&] { return isDock(bar.window()) && probe.workArea().y == kReserved; }));
    Xterm xterm(probe, UniqueTitle("maximised"));

    probe.requestMaximized(xterm.window());
    probe.requestActivate(xterm.window());

    EXPECT_TRUE(WaitUntil([&] { return probe.outerRect(xterm.window()).y == kReserved; }));
    // Activation also raises the window, so the stacking is compared after it, when the bar has
    // had to stay above.
    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == xterm.window(); }));
    EXPECT_TRUE(above(bar.window(), xterm.window()));

    hook.setOptions(Options(true, 0));

    // No new maximise request is sent: the window manager itself gives the freed rows to the
    // window.
    EXPECT_TRUE(WaitUntil([&] { return probe.outerRect(xterm.window()).y == 0; }));
    probe.requestActivate(xterm.window());
    EXPECT_TRUE(WaitUntil([&] { return above(xterm.window(), bar.window()); }));
    hook.stop();
}

TEST_F(DockTest, StopTurnsEverythingOff) {
    PENNANT_REQUIRE_X11();
    TestBar bar(probe, {}, kBarHeight);
    hook.start(bar.frame());
    hook.setOptions(Options(false, 1));
    // Makes sure the rows were reserved first, or the check after the stop would prove nothing.
    // The bar is at the bottom, so the height changes and not the top of the work area.
    ASSERT_TRUE(WaitUntil([&] { return isDock(bar.window()) && probe.workArea().height < probe.screenHeight(); }));

    // Force-on-top is still on here, so stopping has to undo it by itself.
    hook.stop();

    EXPECT_TRUE(WaitUntil([&] { return !isDock(bar.window()) && probe.workArea().height == probe.screenHeight(); }));
    EXPECT_EQ(hook.barFrame(), NULLHANDLE);
}

}  // namespace
}  // namespace pennant::test
