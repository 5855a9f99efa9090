// RunStartupList at start-up: the entries in order, quietly.
#include "launch/startup_list.h"

#include "launch/launch_item.h"
#include "launch_fixture.h"

namespace pennant {
namespace {

using test::LaunchFixture;

TEST_F(LaunchFixture, StartupListLaunchesTheEntriesInOrderSkippingGonePositions) {
    addItem(0, "One", "/usr/bin/one");
    addItem(0, "", "");
    addItem(1, "Two", "/usr/bin/two");
    program.settings.options.launchStartupList = 1;
    program.launch.startupQuiet = 1;
    program.settings.startupList[0] = {1, 0};
    program.settings.startupList[1] = {0, 1};  // a separator
    program.settings.startupList[2] = {4, 0};  // a menu that is gone
    program.settings.startupList[3] = {0, 0};
    program.settings.startupCount = 4;
    RunStartupList(program);
    ASSERT_EQ(sessions.started.size(), 2u);
    EXPECT_EQ(sessions.started[0].PgmName, "/usr/bin/two");
    EXPECT_EQ(sessions.started[1].PgmName, "/usr/bin/one");
    EXPECT_EQ(program.launch.startupQuiet, 0);
}

TEST_F(LaunchFixture, StartupListOffLaunchesNothingAndStillEndsTheQuiet) {
    addItem(0, "One", "/usr/bin/one");
    program.settings.options.launchStartupList = 0;
    program.launch.startupQuiet = 1;
    program.settings.startupList[0] = {0, 0};
    program.settings.startupCount = 1;
    RunStartupList(program);
    EXPECT_TRUE(sessions.started.empty());
    EXPECT_EQ(program.launch.startupQuiet, 0);
}

TEST_F(LaunchFixture, FailedStartIsSilentDuringTheListAndReportedAfter) {
    sessions.result = ERROR_FILE_NOT_FOUND;
    sessions.onStart = nullptr;
    program.launch.taskWaitMilliseconds = 50;
    const auto at = addItem(0, "Gone", "/no/such/program");
    program.settings.options.launchStartupList = 1;
    program.launch.startupQuiet = 1;
    program.settings.startupList[0] = {at.menuIndex, at.itemIndex};
    program.settings.startupCount = 1;
    RunStartupList(program);
    EXPECT_TRUE(boxes.shown.empty());

    LaunchItem(program, at.menuIndex, at.itemIndex);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error code #2");
}

}  // namespace
}  // namespace pennant
