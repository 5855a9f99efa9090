// Close on applications that do not close when asked: the process is ended
// only when the window still does not answer _NET_WM_PING.
#include <gtest/gtest.h>

#include <QTimer>
#include <csignal>

#include "pm/x11/x11_switch_list.h"
#include "support/test_environment.h"
#include "x11/x11_clients.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

class CloseTest : public ::testing::Test {
  protected:
    XProbe probe;
    pm::xcb::QtDisplay display;
    std::unique_ptr<pm::SwitchListService> opened_ = pm::x11::OpenSwitchList(display, {}, {700ms, 700ms});
    pm::SwitchListService& switchList = *opened_;
};

TEST_F(CloseTest, AnApplicationThatAnswersPingsIsLeftAlone) {
    PENNANT_REQUIRE_X11();
    StubbornClient asking(probe, UniqueTitle("asks"), PingAnswer::Answers);

    EXPECT_FALSE(switchList.closeWindow(asking.window(), asking.pid()));

    EXPECT_FALSE(asking.ended());
    EXPECT_TRUE(probe.listed(asking.window()));
}

TEST_F(CloseTest, AnApplicationThatDoesNotAnswerIsEnded) {
    PENNANT_REQUIRE_X11();
    StubbornClient hung(probe, UniqueTitle("hung"), PingAnswer::Ignores);

    EXPECT_TRUE(switchList.closeWindow(hung.window(), hung.pid()));

    EXPECT_TRUE(hung.waitEnded(2s));
    EXPECT_EQ(hung.endSignal(), SIGTERM);
}

TEST_F(CloseTest, AProcessIdThatIsNotTheWindowsIsNeverEnded) {
    PENNANT_REQUIRE_X11();
    StubbornClient hung(probe, UniqueTitle("other-pid"), PingAnswer::Ignores);
    StubbornClient bystander(probe, UniqueTitle("bystander"), PingAnswer::Ignores);

    EXPECT_FALSE(switchList.closeWindow(hung.window(), bystander.pid()));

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

    EXPECT_FALSE(switchList.closeWindow(remote.window(), remote.pid()));

    EXPECT_FALSE(remote.ended());
}

TEST_F(CloseTest, TheBarRepaintsWhileItWaits) {
    PENNANT_REQUIRE_X11();
    StubbornClient asking(probe, UniqueTitle("repaint"), PingAnswer::Answers);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);

    switchList.closeWindow(asking.window(), asking.pid());

    EXPECT_GE(ticks, 10);
}

}  // namespace
}  // namespace pennant::test
