// The pop-up trigger heard through XInput 2 raw events, driven with XTEST.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "hook/bar_hook.h"
#include "support/test_environment.h"
#include "x11/test_bar.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// Counts the presses it gets: the trigger must not take clicks away.
class ClickTarget : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct Press {
    int button;  // X11's
    bool down;
};

struct TriggerCase {
    const char* what;
    LONG popupEnabled;
    ULONG trigger;
    std::vector<Press> presses;
    long posts;
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.what; }

class PopupTest : public ::testing::TestWithParam<TriggerCase> {
  protected:
    ScreenLock screen;  // windows of other tests would disturb the checks
    XProbe probe;
    std::unique_ptr<hook::BarHook> opened_ = ::hook::OpenHook();
    hook::BarHook& hook = *opened_;
};

TEST_P(PopupTest, PostsThePopupRequestOnTheChosenAction) {
    PENNANT_REQUIRE_X11();
    const TriggerCase& c = GetParam();
    TestBar bar(probe, {}, 24);
    ClickTarget target;
    target.setWindowFlag(Qt::WindowStaysOnTopHint);  // above windows other tests may open
    target.setGeometry(300, 300, 200, 150);
    target.show();
    const xcb_window_t targetWindow = xcb_window_t(target.winId());
    ASSERT_TRUE(WaitUntil([&] { return probe.mapped(targetWindow) && probe.wmState(targetWindow) == 1; }));
    hook.start(bar.frame());
    hook.setOptions({1, 24, 0, c.popupEnabled, LONG(c.trigger)});
    const XRect place = probe.rootRect(targetWindow);
    probe.movePointer(place.x + place.width / 2, place.y + place.height / 2);
    ASSERT_TRUE(WaitUntil([&] { return target.windowHandle()->isExposed() && target.underMouse(); }));

    for (const Press& press : c.presses) probe.button(press.button, press.down);

    const auto posts = [&] { return std::count(TestBar::commands().begin(), TestBar::commands().end(), 9999); };
    if (c.posts > 0) {
        EXPECT_TRUE(WaitUntil([&] { return posts() >= c.posts; }));
        // The program under the pointer got its click all the same.
        EXPECT_TRUE(WaitUntil([&] { return target.presses > 0; }));
    }
    RunEventsFor(300ms);
    EXPECT_EQ(posts(), c.posts);
    EXPECT_EQ(std::count(TestBar::commands().begin(), TestBar::commands().end(), 9998), 0);
    hook.stop();
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, PopupTest,
    ::testing::Values(
        TriggerCase{"ChordOfLeftAndRight", 1, WM_CHORD, {{1, true}, {3, true}, {3, false}, {1, false}}, 1},
        TriggerCase{"ChordOnlyOncePerChord",
                    1,
                    WM_CHORD,
                    {{3, true}, {1, true}, {1, false}, {3, false}, {1, true}, {1, false}},
                    1},
        TriggerCase{"MiddleClick", 1, WM_BUTTON3CLICK, {{2, true}, {2, false}}, 1},
        TriggerCase{"RightClickIsNoButton3Click", 1, WM_BUTTON3CLICK, {{3, true}, {3, false}}, 0},
        TriggerCase{"NothingWhileDisabled", 0, WM_CHORD, {{1, true}, {3, true}, {3, false}, {1, false}}, 0}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pennant::test
