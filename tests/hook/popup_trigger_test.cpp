// The pop-up trigger's recognition of PM's mouse actions from X11 buttons.
#include "hook/popup_trigger.h"

#include <gtest/gtest.h>

namespace {

// One X11 button event: a press when `down` is true, otherwise a release.
struct Step {
    int x11Button;
    bool down;
};

// A button sequence and the zero-based steps at which the trigger must fire. An empty firesAt
// means it must stay silent throughout.
struct Case {
    const char* what;
    ULONG trigger;
    std::vector<Step> steps;
    std::vector<int> firesAt;  // indexes of the steps that complete the trigger
};

// GoogleTest finds this by argument type and prints the case's name in failure messages.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class PopupTriggerTest : public ::testing::TestWithParam<Case> {};

// Each case gets a fresh trigger, so held buttons carry over between the steps of one case but not
// into the next. Collecting the indexes catches a missing firing, an extra one and one at the
// wrong step alike.
TEST_P(PopupTriggerTest, FiresExactlyWhenTheActionCompletes) {
    const Case& c = GetParam();
    hook::PopupTrigger trigger(c.trigger);
    std::vector<int> fired;
    for (int i = 0; i < int(c.steps.size()); ++i) {
        const Step& s = c.steps[std::size_t(i)];
        if (s.down ? trigger.press(s.x11Button) : trigger.release(s.x11Button)) fired.push_back(i);
    }
    EXPECT_EQ(fired, c.firesAt);
}

// In ChordAgainAfterARelease the left button stays down: pressing 3 completes the chord at step 1,
// its release at step 2 does nothing, and pressing it again completes a second chord at step 3.
// The names also become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Actions, PopupTriggerTest,
    ::testing::Values(
        // WM_CHORD: PM buttons 1 and 2 are X11's left (1) and right (3).
        Case{"ChordOnTheSecondPress", WM_CHORD, {{1, true}, {3, true}, {3, false}, {1, false}}, {1}},
        Case{"ChordEitherOrder", WM_CHORD, {{3, true}, {1, true}, {1, false}, {3, false}}, {1}},
        Case{"ChordAgainAfterARelease", WM_CHORD, {{1, true}, {3, true}, {3, false}, {3, true}}, {1, 3}},
        Case{"LeftAndMiddleIsNoChord", WM_CHORD, {{1, true}, {2, true}, {2, false}, {1, false}}, {}},
        Case{"WheelIsNoButton", WM_CHORD, {{1, true}, {4, true}, {4, false}, {1, false}}, {}},
        // WM_BUTTON3CLICK: PM button 3 is X11's middle (2), fired on release.
        Case{"MiddleClick", WM_BUTTON3CLICK, {{2, true}, {2, false}}, {1}},
        Case{"RightClickIsNotButton3", WM_BUTTON3CLICK, {{3, true}, {3, false}}, {}},
        Case{"MiddleWithAnotherButtonIsNoClick", WM_BUTTON3CLICK, {{2, true}, {1, true}, {1, false}, {2, false}}, {}},
        Case{"MiddleWhileLeftHeldIsNoClick", WM_BUTTON3CLICK, {{1, true}, {2, true}, {2, false}, {1, false}}, {}},
        Case{"ChordIsNotButton3Click", WM_BUTTON3CLICK, {{1, true}, {3, true}, {3, false}, {1, false}}, {}},
        Case{"UnknownTriggerNeverFires", 0x1234, {{1, true}, {3, true}, {2, true}, {2, false}}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
