// The bar height follows the menu font but never drops below the system's
// menu height plus 2; the bar is re-placed by the placement rule and the hook
// library hears of it.
#include <gtest/gtest.h>

#include "bar/bar_operations.h"
#include "pm/services.h"
#include "shell/program.h"
#include "support/fake_platform.h"
#include "support/fake_windows.h"

namespace pennant::test {
namespace {

struct HeightCase {
    const char* name;
    FONTMETRICS font;
    int barAtTop;
    LONG height;
    // At the top this is screen height - bar height + 1: 768 - 22 + 1 = 747, 768 - 29 + 1 = 740
    // and 768 - 37 + 1 = 732. At the bottom it is -1 for any height.
    LONG y;
};
// Lets a failure name its case instead of printing the bytes of the struct.
void PrintTo(const HeightCase& c, std::ostream* out) { *out << c.name; }

class BarHeight : public ::testing::TestWithParam<HeightCase> {
  protected:
    BarHeight() {
        pm::Services services;
        services.windows = &windows_;
        services.hook = &hook_;
        services.systemValues = &systemValues_;
        scoped_ = std::make_unique<pm::ScopedServices>(services);
        state_.bar.windows = windows_.createStdWindow("Pennant", nullptr, 1);
        state_.bar.metrics.screenWidth = 1026;
        state_.bar.metrics.screenHeight = 768;
        // Already the height that the small font case expects. That case thus shows that the bar
        // is placed again, and the hook library told, even when the height stays the same.
        state_.bar.metrics.barHeight = 22;
    }
    FakeWindows windows_;
    FakeHook hook_;
    FakeSystemValues systemValues_;  // SV_CYMENU 20
    // Declared after the doubles, so it is destroyed before them.
    std::unique_ptr<pm::ScopedServices> scoped_;
    Program state_;
};

TEST_P(BarHeight, FollowsTheFontAndThePlacementRule) {
    const HeightCase& c = GetParam();
    // The metrics are set on the menu window, as the height follows the menu's font and not the
    // frame's.
    windows_.window(state_.bar.windows.menu)->fontMetrics = c.font;
    state_.settings.options.barAtTop = c.barAtTop;
    state_.settings.options.forceOnTop = 2;  // only 1 counts as on

    UpdateBarHeight(state_.settings.options, state_.bar);

    EXPECT_EQ(state_.bar.metrics.barHeight, c.height);
    // Exactly one call is expected, and it moves and sizes the frame together, over the full width
    // of 1026 from x = 0.
    ASSERT_EQ(windows_.windowPosCalls.size(), 1u);
    const WindowPosCall& call = windows_.windowPosCalls[0];
    EXPECT_EQ(call.hwnd, state_.bar.windows.frame);
    EXPECT_EQ(std::make_tuple(call.x, call.y, call.cx, call.cy, call.fl),
              std::make_tuple(0, c.y, 1026, c.height, SWP_MOVE | SWP_SIZE));
    ASSERT_EQ(hook_.calls.size(), 1u);
    // Placement and hook read barAtTop differently. With the value 2 the bar is placed at the top,
    // y = 740, yet the hook library is told 0, because for it just 1 counts as top.
    EXPECT_EQ(hook_.calls[0], (pm::HookOptions{c.barAtTop == 1 ? 1 : 0, c.height, 0, 1, 1040}));
}

// lMaxAscender, lMaxDescender, lLowerCaseAscent, lLowerCaseDescent, lMaxBaselineExt
INSTANTIATE_TEST_SUITE_P(Fonts, BarHeight,
                         ::testing::Values(HeightCase{"smallFontKeepsSystemHeight", {10, 2, 6, 2, 12}, 1, 22, 747},
                                           HeightCase{"ascenderRules", {20, 6, 11, 5, 26}, 1, 29, 740},
                                           HeightCase{"lowerCaseRules", {10, 2, 30, 5, 12}, 1, 37, 732},
                                           HeightCase{"bottomIsMinusOne", {20, 6, 11, 5, 26}, 0, 29, -1},
                                           HeightCase{"anyNonZeroIsTop", {20, 6, 11, 5, 26}, 2, 29, 740}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pennant::test
