// Close on applications that do not close when asked: the process is ended
// only when the window still does not answer _NET_WM_PING. The close returns
// at once and goes on from the event loop.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <csignal>
#include <optional>

#include "pm/x11/x11_switch_list.h"
#include "support/test_environment.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

class CloseTest : public ::testing::Test {
  protected:
    // Closes `window` and runs the event loop until the close is over: true
    // when the window went.
    bool closeWindow(xcb_window_t window, PID pid) {
        auto* x11 = dynamic_cast<pm::x11::X11SwitchList*>(opened_.get());
        if (!x11) {
            ADD_FAILURE() << "no X11 switch list";
            return false;
        }
        std::optional<bool> gone;
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(x11->closeWindow(window, pid, [&](bool went) { gone = went; }));
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 300ms) << "the close held the bar";
        EXPECT_FALSE(gone.has_value()) << "the close was over within the call";
        EXPECT_TRUE(WaitUntil([&] { return gone.has_value(); }, 10s));
        return gone.value_or(false);
    }

    XProbe probe;
    pm::xcb::QtDisplay display;
    std::unique_ptr<pm::SwitchListService> opened_ = pm::x11::OpenSwitchList(display, {}, {700ms, 700ms});
};

TEST_F(CloseTest, AnApplicationThatAnswersPingsIsLeftAlone) {
    PENNANT_REQUIRE_X11();
    StubbornClient asking(probe, UniqueTitle("asks"), PingAnswer::Answers);

    EXPECT_FALSE(closeWindow(asking.window(), asking.pid()));

    EXPECT_FALSE(asking.ended());
    EXPECT_TRUE(probe.listed(asking.window()));
}

TEST_F(CloseTest, AnApplicationThatDoesNotAnswerIsEnded) {
    PENNANT_REQUIRE_X11();
    StubbornClient hung(probe, UniqueTitle("hung"), PingAnswer::Ignores);

    EXPECT_TRUE(closeWindow(hung.window(), hung.pid()));

    EXPECT_TRUE(hung.waitEnded(2s));
    EXPECT_EQ(hung.endSignal(), SIGTERM);
}

TEST_F(CloseTest, AProcessIdThatIsNotTheWindowsIsNeverEnded) {
    PENNANT_REQUIRE_X11();
    StubbornClient hung(probe, UniqueTitle("other-pid"), PingAnswer::Ignores);
    StubbornClient bystander(probe, UniqueTitle("bystander"), PingAnswer::Ignores);

    EXPECT_FALSE(closeWindow(hung.window(), bystander.pid()));

    EXPECT_FALSE(hung.ended());
    EXPECT_FALSE(bystander.ended());
}

TEST_F(CloseTest, AnApplicationOnAnotherHostIsNeverEnded) {
    PENNANT_REQUIRE_X11();
    StubbornClient remote(probe, UniqueTitle("remote"), PingAnswer::Ignores);
    const std::string elsewhere = "elsewhere.invalid";
    xcb_change_property(probe.c, XCB_PROP_MODE_REPLACE, remote.window(), XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                        std::uint32_t(elsewhere.size()), elsewhere.data());
    probe.sync();

    EXPECT_FALSE(closeWindow(remote.window(), remote.pid()));

    EXPECT_FALSE(remote.ended());
}

TEST_F(CloseTest, TheBarGoesOnWhileItWaits) {
    PENNANT_REQUIRE_X11();
    StubbornClient asking(probe, UniqueTitle("repaint"), PingAnswer::Answers);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);

    closeWindow(asking.window(), asking.pid());

    EXPECT_GE(ticks, 10);
}

// Two slow closes at once go on side by side: the second neither waits for
// the first nor takes its place.
TEST_F(CloseTest, TwoClosesGoOnTogether) {
    PENNANT_REQUIRE_X11();
    StubbornClient first(probe, UniqueTitle("first"), PingAnswer::Ignores);
    StubbornClient second(probe, UniqueTitle("second"), PingAnswer::Ignores);
    auto& x11 = dynamic_cast<pm::x11::X11SwitchList&>(*opened_);
    int gone = 0;
    x11.closeWindow(first.window(), first.pid(), [&](bool went) { gone += went; });
    x11.closeWindow(second.window(), second.pid(), [&](bool went) { gone += went; });
    EXPECT_TRUE(WaitUntil([&] { return gone == 2; }, 10s));
    EXPECT_TRUE(first.waitEnded(2s));
    EXPECT_TRUE(second.waitEnded(2s));
}

}  // namespace
}  // namespace pennant::test
