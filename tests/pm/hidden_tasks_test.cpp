// Tasks the bar hid keep their place in the switch list while the windows
// around them come and go.
#include "pm/x11/hidden_tasks.h"

#include <gtest/gtest.h>

namespace {

using List = std::vector<std::uint32_t>;

// In each row the hidden window is 3. The test passes `whenHidden` to remember() and `now` to
// mergeInto(). In "ItsPredecessorWent" 2 stood just before 3 but is gone, so 3 goes after 1 and
// the result is {1, 3, 4}.
struct Case {
    const char* what;
    List whenHidden;  // the client list when 3 was hidden (without 3 afterwards)
    List now;
    List expected;
};

class HiddenTasksTest : public ::testing::TestWithParam<Case> {};

TEST_P(HiddenTasksTest, PutsTheHiddenWindowBackAfterTheNearestEarlierWindow) {
    const Case& c = GetParam();
    pm::x11::HiddenTasks hidden;
    hidden.remember(3, c.whenHidden);
    EXPECT_EQ(hidden.mergeInto(c.now), c.expected);
    // The merge puts 3 into its result, but `now` lacks 3, so the entry must survive.
    EXPECT_TRUE(hidden.contains(3));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

INSTANTIATE_TEST_SUITE_P(Places, HiddenTasksTest,
                         ::testing::Values(Case{"Unchanged", {1, 2, 3, 4}, {1, 2, 4}, {1, 2, 3, 4}},
                                           Case{"NewWindowsGoAfterIt", {1, 2, 3, 4}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}},
                                           Case{"ItsPredecessorWent", {1, 2, 3, 4}, {1, 4}, {1, 3, 4}},
                                           Case{"EverythingBeforeItWent", {1, 2, 3, 4}, {4}, {3, 4}},
                                           Case{"ItWasFirst", {3, 1, 2}, {1, 2}, {3, 1, 2}}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(HiddenTasks, AWindowListedAgainIsForgotten) {
    pm::x11::HiddenTasks hidden;
    hidden.remember(3, {1, 2, 3});
    // This merge also changes `hidden`: finding 3 in the list drops its entry, so the later merge
    // with {1, 2} leaves 3 out.
    EXPECT_EQ(hidden.mergeInto({1, 2, 3}), (List{1, 2, 3}));
    EXPECT_FALSE(hidden.contains(3));
    EXPECT_EQ(hidden.mergeInto({1, 2}), (List{1, 2}));
}

}  // namespace
