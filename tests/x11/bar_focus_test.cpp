// A click on the bar, as a panel's, leaves the keyboard focus with the
// user's window: the menu it opens takes the keyboard only while it is open.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/test_environment.h"
#include "x11/test_bar.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

TEST(BarFocus, AClickOnTheBarLeavesTheUsersWindowActive) {
    PENNANT_REQUIRE_X11();
    XProbe probe;
    TestBar bar(probe, {});
    Xterm xterm(probe, UniqueTitle("focus"));
    probe.requestActivate(xterm.window());
    ASSERT_TRUE(WaitUntil([&] { return probe.activeWindow() == xterm.window(); })) << "the xterm never came first";

    const auto click = [&] {
        probe.movePointer(8, int(bar.height()) / 2);
        probe.button(1, true);
        probe.button(1, false);
        probe.sync();
    };
    click();  // opens the bar's first menu
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; })) << "no menu opened";
    RunEventsFor(200ms);
    EXPECT_EQ(probe.activeWindow(), xterm.window());
    click();  // and closes it
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; })) << "the menu stayed open";
    RunEventsFor(200ms);
    EXPECT_EQ(probe.activeWindow(), xterm.window());
}

}  // namespace
}  // namespace pennant::test
