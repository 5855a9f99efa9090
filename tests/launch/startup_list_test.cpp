// RunStartupList at start-up: the entries in order, quietly.
#include "launch/startup_list.h"

#include "launch/launch_item.h"
#include "launch_fixture.h"

namespace pennant {
namespace {

using test::LaunchFixture;

// Runs RunStartupList over menus built by the fixture and reads back the sessions started, the
// boxes shown and startupQuiet. Each test sets startupQuiet to 1 first, as it stands when the list
// begins; the run clears it even if the list is switched off. Until then a failed start shows no
// box.
TEST_F(LaunchFixture, StartupListLaunchesTheEntriesInOrderSkippingGonePositions) {
    addItem(0, "One", "/usr/bin/one");
    addItem(0, "", "");
    addItem(1, "Two", "/usr/bin/two");
    state.settings.options.launchStartupList = 1;
    state.launch.startupQuiet = 1;
    // Menu 1 stands before menu 0 here, so the starts can only match if they follow the list and
    // not the menus.
    state.settings.startupList[0] = {1, 0};
    state.settings.startupList[1] = {0, 1};  // a separator
    state.settings.startupList[2] = {4, 0};  // a menu that is gone
    state.settings.startupList[3] = {0, 0};
    state.settings.startupCount = 4;
    RunStartupList(state.settings, state.launch, state.bar.windows.frame);
    ASSERT_EQ(sessions.started.size(), 2u);
    EXPECT_EQ(sessions.started[0].PgmName, "/usr/bin/two");
    EXPECT_EQ(sessions.started[1].PgmName, "/usr/bin/one");
    EXPECT_EQ(state.launch.startupQuiet, 0);
}

TEST_F(LaunchFixture, StartupListOffLaunchesNothingAndStillEndsTheQuiet) {
    addItem(0, "One", "/usr/bin/one");
    state.settings.options.launchStartupList = 0;
    state.launch.startupQuiet = 1;
    // A launchable entry, so that only the option can be what keeps it from starting.
    state.settings.startupList[0] = {0, 0};
    state.settings.startupCount = 1;
    RunStartupList(state.settings, state.launch, state.bar.windows.frame);
    EXPECT_TRUE(sessions.started.empty());
    EXPECT_EQ(state.launch.startupQuiet, 0);
}

TEST_F(LaunchFixture, FailedStartIsSilentDuringTheListAndReportedAfter) {
    // This code is 2, which is where the "#2" in the box title below comes from.
    sessions.result = ERROR_FILE_NOT_FOUND;
    sessions.onStart = nullptr;
    state.launch.taskWaitMilliseconds = 50;
    const auto at = addItem(0, "Gone", "/no/such/program");
    state.settings.options.launchStartupList = 1;
    state.launch.startupQuiet = 1;
    state.settings.startupList[0] = {at.menuIndex, at.itemIndex};
    state.settings.startupCount = 1;
    RunStartupList(state.settings, state.launch, state.bar.windows.frame);
    EXPECT_TRUE(boxes.shown.empty());

    // The same item fails again, now outside the list, and this time one box appears.
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error code #2");
}

}  // namespace
}  // namespace pennant
