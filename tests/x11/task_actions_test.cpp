// The Task List's actions on real xterms under Xvfb and openbox, checked
// through the window manager's own state (EWMH and ICCCM properties).
#include <gtest/gtest.h>

#include <algorithm>

#include "pm/services.h"
#include "pm/switch_list.h"
#include "pm/window.h"
#include "pm/x11/x11_switch_list.h"
#include "support/test_environment.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

// Asks a switch list service for changes to live client windows and checks the outcome through a
// separate probe of the X server. Each test starts its own clients and then polls with WaitUntil,
// because the window manager carries out requests some time after the call has returned. A state
// that later steps depend on is asserted, so a test stops there instead of reporting failures that
// merely follow from it.
constexpr std::uint32_t kNormal = 1;
// These are ICCCM WM_STATE values: 1 is NormalState and 3 is IconicState.
constexpr std::uint32_t kIconic = 3;

// Keeps the order of the list, so callers can compare positions as well as membership.
std::vector<xcb_window_t> Windows(const std::vector<SWENTRY>& list) {
    std::vector<xcb_window_t> windows;
    for (const SWENTRY& entry : list) windows.push_back(xcb_window_t(entry.swctl.hwnd));
    return windows;
}

class TaskActionsTest : public ::testing::Test {
  protected:
    XProbe probe;
    pm::xcb::QtDisplay display;
    // Built from display, so display has to be declared above it; members are destroyed in reverse
    // order, which lets the service go first.
    std::unique_ptr<pm::SwitchListService> opened_ = pm::x11::OpenSwitchList(display);
    pm::SwitchListService& switchList = *opened_;

    // Both conventions must agree: ICCCM's iconic state and EWMH's hidden state. A window halfway
    // through the change does not count yet.
    bool iconic(xcb_window_t w) {
        return probe.wmState(w) == kIconic && probe.hasState(w, probe.ewmh._NET_WM_STATE_HIDDEN);
    }
    // EWMH records the two directions separately, so a window maximised only in height does not
    // pass.
    bool maximized(xcb_window_t w) {
        return probe.hasState(w, probe.ewmh._NET_WM_STATE_MAXIMIZED_VERT) &&
               probe.hasState(w, probe.ewmh._NET_WM_STATE_MAXIMIZED_HORZ);
    }
};

TEST_F(TaskActionsTest, SwitchToRaisesAndRestoresAMinimisedWindow) {
    PENNANT_REQUIRE_X11();
    Xterm target(probe, UniqueTitle("switch"));
    Xterm other(probe, UniqueTitle("other"));
    ASSERT_TRUE(switchList.setWindowState(target.window(), SWP_MINIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return iconic(target.window()); }));

    // Looked up while the window is minimised, which also shows that a minimised task still has a
    // handle.
    const HSWITCH handle = switchList.querySwitchHandle(target.window(), target.pid());
    ASSERT_NE(handle, 0u);
    // Zero is the success code here, unlike the calls that return true.
    EXPECT_EQ(switchList.switchToProgram(handle), 0u);

    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == target.window(); }));
    EXPECT_EQ(probe.wmState(target.window()), kNormal);
    const auto stacking = probe.stacking();
    // A later place in the stacking list means nearer the top: with other at 0 and target at 1,
    // the difference 1 > 0 passes.
    EXPECT_GT(std::find(stacking.begin(), stacking.end(), target.window()) - stacking.begin(),
              std::find(stacking.begin(), stacking.end(), other.window()) - stacking.begin());
}

TEST_F(TaskActionsTest, MinimizeMaximizeAndRestoreChangeTheWindowManagersState) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("states"));
    const xcb_window_t w = xterm.window();

    // Through the PM calls the Task List makes: foreign handles reach the switch list.
    pm::Services services;
    services.switchList = &switchList;
    pm::ScopedServices wiring(services);
    ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_MAXIMIZE));
    EXPECT_TRUE(WaitUntil([&] { return maximized(w); }));
    // Minimised straight from maximised, so the restore below starts with both states to undo.
    ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_MINIMIZE));
    EXPECT_TRUE(WaitUntil([&] { return iconic(w); }));
    ASSERT_TRUE(WinSetWindowPos(w, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE));
    // One SWP_RESTORE has to give a normal window that is no longer maximised, not merely bring
    // the maximised one back.
    EXPECT_TRUE(WaitUntil([&] { return probe.wmState(w) == kNormal && !maximized(w); }));
    EXPECT_TRUE(probe.mapped(w));
}

TEST_F(TaskActionsTest, ShowKeepsAMinimisedWindowMinimised) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("show-min"));
    ASSERT_TRUE(switchList.setWindowState(xterm.window(), SWP_MINIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return iconic(xterm.window()); }));

    EXPECT_TRUE(switchList.showWindow(xterm.window(), true));

    // A round trip puts whatever the show asked of the server before what
    // comes next; then a pager's request that must come: once the window
    // manager has carried it out, it has had its chance to restore.
    switchList.querySwitchList();
    // ABOVE serves as a marker: it has nothing to do with minimising, so seeing it set proves that
    // the window manager has worked through the requests up to this one.
    probe.requestState(xterm.window(), true, probe.ewmh._NET_WM_STATE_ABOVE);
    ASSERT_TRUE(WaitUntil([&] { return probe.hasState(xterm.window(), probe.ewmh._NET_WM_STATE_ABOVE); }));
    // Checked once without waiting, because the marker has already shown that an earlier restore
    // would have taken effect.
    EXPECT_TRUE(iconic(xterm.window()));
}

TEST_F(TaskActionsTest, AHiddenTaskStaysListedInItsPlaceAndShowBringsItBack) {
    PENNANT_REQUIRE_X11();
    Xterm first(probe, UniqueTitle("h1"));
    Xterm hidden(probe, UniqueTitle("h2"));
    Xterm third(probe, UniqueTitle("h3"));
    // Drops windows of other programs on the display, so that only the relative order of these
    // three is compared.
    const auto ours = [&](const std::vector<SWENTRY>& list) {
        std::vector<xcb_window_t> windows;
        for (const xcb_window_t w : Windows(list)) {
            if (w == first.window() || w == hidden.window() || w == third.window()) windows.push_back(w);
        }
        return windows;
    };
    const std::vector<xcb_window_t> inOrder = {first.window(), hidden.window(), third.window()};
    ASSERT_EQ(ours(switchList.querySwitchList()), inOrder);

    ASSERT_TRUE(switchList.setWindowState(hidden.window(), SWP_HIDE));
    // Hiding takes the window off the window manager's list as well as unmapping it, so from here
    // the service has to remember the task itself.
    ASSERT_TRUE(WaitUntil([&] { return !probe.listed(hidden.window()) && !probe.mapped(hidden.window()); }));
    EXPECT_EQ(ours(switchList.querySwitchList()), inOrder);
    EXPECT_NE(switchList.querySwitchHandle(hidden.window(), hidden.pid()), 0u);

    ASSERT_TRUE(switchList.setWindowState(hidden.window(), SWP_SHOW));
    EXPECT_TRUE(WaitUntil([&] { return probe.listed(hidden.window()) && probe.wmState(hidden.window()) == kNormal; }));
    // Managed again, it is where the window manager puts a new window.
    const auto now = ours(switchList.querySwitchList());
    // Only the count is checked: the task must be neither lost nor listed twice, once as
    // remembered and once as managed again.
    EXPECT_EQ(std::count(now.begin(), now.end(), hidden.window()), 1);
}

TEST_F(TaskActionsTest, SwitchToAHiddenTaskShowsIt) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("hidden-switch"));
    ASSERT_TRUE(switchList.showWindow(xterm.window(), false));
    ASSERT_TRUE(WaitUntil([&] { return !probe.listed(xterm.window()); }));

    // The handle is looked up while the window manager does not list the window, so it has to come
    // from the hidden task's entry.
    EXPECT_EQ(switchList.switchToProgram(switchList.querySwitchHandle(xterm.window(), xterm.pid())), 0u);

    EXPECT_TRUE(WaitUntil([&] { return probe.listed(xterm.window()) && probe.activeWindow() == xterm.window(); }));
}

TEST_F(TaskActionsTest, AMaximisedWindowTakesTheDesktopResizesPlaceAndSize) {
    PENNANT_REQUIRE_X11();
    // A client without size increments, so that the size is taken exactly.
    StubbornClient desktop(probe, UniqueTitle("desktop"), PingAnswer::Answers);
    const xcb_window_t w = desktop.window();
    // Maximised first, so that the placement must also end that state; otherwise the window would
    // keep the maximised size.
    ASSERT_TRUE(switchList.setWindowState(w, SWP_MAXIMIZE));
    ASSERT_TRUE(WaitUntil([&] { return maximized(w); }));
    // With 768 rows the height is 718; PM counts y upwards from the bottom, so the top edge lies
    // at 768 - 0 - 718 = 50 in X's rows.
    const int width = probe.screenWidth(), height = probe.screenHeight() - 50;

    // PM's rectangle: bottom left at (0, 0), so its top is 50 rows down.
    EXPECT_TRUE(switchList.placeWindow(w, 0, 0, width, height, SWP_MOVE | SWP_SIZE));

    EXPECT_TRUE(WaitUntil([&] {
        const XRect outer = probe.outerRect(w);
        return outer.x == 0 && outer.y == 50 && outer.width == width && outer.height == height;
    })) << probe.outerRect(w).x
        << "," << probe.outerRect(w).y << " " << probe.outerRect(w).width << "x" << probe.outerRect(w).height;
}

TEST_F(TaskActionsTest, CloseEndsAnXtermThatHonoursTheRequest) {
    PENNANT_REQUIRE_X11();
    Xterm xterm(probe, UniqueTitle("close"));

    EXPECT_TRUE(switchList.closeWindow(xterm.window(), xterm.pid()));

    // The close is a request to the program, so its effects are awaited one by one: the window
    // goes, the list drops it, the process ends.
    EXPECT_TRUE(WaitUntil([&] { return !probe.exists(xterm.window()); }));
    EXPECT_TRUE(WaitUntil([&] { return !probe.listed(xterm.window()); }));
    EXPECT_TRUE(xterm.waitEnded(std::chrono::seconds(5)));
}

TEST_F(TaskActionsTest, ATaskThatHasEndedCannotBeSwitchedToOrActedOn) {
    PENNANT_REQUIRE_X11();
    xcb_window_t gone = XCB_WINDOW_NONE;
    PID pid = 0;
    {
        // Leaving this block destroys the Xterm; the window id and pid are copied out first to
        // stand for a task that no longer exists.
        Xterm xterm(probe, UniqueTitle("ended"));
        gone = xterm.window();
        pid = xterm.pid();
    }
    ASSERT_TRUE(WaitUntil([&] { return !probe.exists(gone); }));

    EXPECT_EQ(switchList.querySwitchHandle(gone, pid), 0u);
    // The lookup above gave no handle, so the stale window id is passed as one; a nonzero result
    // means failure.
    EXPECT_NE(switchList.switchToProgram(HSWITCH(gone)), 0u);
    EXPECT_FALSE(switchList.setWindowState(gone, SWP_MINIMIZE));
    EXPECT_FALSE(switchList.showWindow(gone, true));
    // Closing a task that has already ended counts as success, since the wanted outcome holds.
    EXPECT_TRUE(switchList.closeWindow(gone, pid));
}

}  // namespace
}  // namespace pennant::test
