// The pop-up trigger heard through XInput 2 raw events, driven with XTEST.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "hook/bar_hook.h"
#include "pm/xcb/qt_display.h"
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
    XProbe probe;
    pm::xcb::QtDisplay display;
    std::unique_ptr<hook::BarHook> opened_ = ::hook::OpenHook(display);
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

    const auto posts = [&] { return std::count(TestBar::commands().begin(), TestBar::commands().end(), 9999); };
    const auto downs = [](const std::vector<Press>& presses) {
        return int(std::count_if(presses.begin(), presses.end(), [](const Press& p) { return p.down; }));
    };
    // The program under the pointer gets every click all the same. Each press
    // waits for the one before to arrive, as a person's would: presses sent
    // faster can race the window manager's click-to-focus grab.
    int sent = 0;
    for (const Press& press : c.presses) {
        probe.button(press.button, press.down);
        if (!press.down) continue;
        ++sent;
        ASSERT_TRUE(WaitUntil([&] { return target.presses == sent; })) << "press " << sent << " did not arrive";
    }

    // Then the action that must post, once more: the hook hears the buttons
    // in order, so when its request has come, any the case's own presses
    // would have made has come before it.
    if (c.popupEnabled != 1) hook.setOptions({1, 24, 0, 1, LONG(WM_CHORD)});
    const ULONG sentinelTrigger = c.popupEnabled == 1 ? c.trigger : WM_CHORD;
    const std::vector<Press> sentinel = sentinelTrigger == WM_CHORD
                                            ? std::vector<Press>{{1, true}, {3, true}, {3, false}, {1, false}}
                                            : std::vector<Press>{{2, true}, {2, false}};
    for (const Press& press : sentinel) probe.button(press.button, press.down);
    ASSERT_TRUE(WaitUntil([&] { return target.presses == downs(c.presses) + downs(sentinel); }));
    EXPECT_TRUE(WaitUntil([&] { return posts() >= c.posts + 1; }));
    // The X server has handed the hook every press by now; a few rounds of
    // the event loop let it read them and deliver what it posts.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    EXPECT_EQ(posts(), c.posts + 1) << "the case's presses made " << posts() - 1 << " requests";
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
