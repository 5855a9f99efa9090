// After a start the launcher switches to the windows that were not there
// before, and gives up when none comes within its bound.
#include "launch/task_switch.h"

#include <chrono>

#include "launch/launch_item.h"
#include "launch_fixture.h"

namespace pennant {
namespace {

using test::LaunchFixture;

TEST_F(LaunchFixture, SwitchesToTheNewWindowOnly) {
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state, at.menuIndex, at.itemIndex);
    ASSERT_EQ(switchList.entries.size(), 2u);
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{switchList.entries[1].hswitch}));
}

TEST_F(LaunchFixture, SeveralNewWindowsAreSwitchedToInListOrder) {
    sessions.onStart = [this] {
        switchList.addWindow(0x500001);
        switchList.addWindow(0x500002);
    };
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state, at.menuIndex, at.itemIndex);
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x500001 + 1000, 0x500002 + 1000}));
}

TEST_F(LaunchFixture, WaitsUntilTheWindowArrivesAndSleepsBetweenLooks) {
    int startsSeen = 0;
    sessions.onStart = [&] { startsSeen = switchList.queries; };
    // The window shows up on the third look after the start.
    test::ScriptedSwitchList* list = &switchList;
    struct LateWindow : test::RecordingSleep {
        test::ScriptedSwitchList* list;
        void sleep(ULONG ms) override {
            RecordingSleep::sleep(ms);
            if (waits.size() == 2) list->addWindow(0x600001);
        }
    } late;
    late.list = list;
    services.sleep = &late;
    rewire();
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state, at.menuIndex, at.itemIndex);
    EXPECT_EQ(late.waits, (std::vector<ULONG>{TASK_POLL_MILLISECONDS, TASK_POLL_MILLISECONDS}));
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
    EXPECT_EQ(startsSeen, 1);
}

TEST_F(LaunchFixture, GivesUpAfterItsBoundAndSwitchesToNothing) {
    state.taskWaitMilliseconds = 300;
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    const auto begun = std::chrono::steady_clock::now();
    LaunchItem(state, at.menuIndex, at.itemIndex);
    const auto waited = std::chrono::steady_clock::now() - begun;
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_TRUE(switchList.switchedTo.empty());
    ASSERT_FALSE(sleep.waits.empty());
    for (ULONG wait : sleep.waits) EXPECT_LE(wait, ULONG(TASK_POLL_MILLISECONDS));
}

TEST_F(LaunchFixture, WindowThatGoesEndsTheWaitWithNothingNew) {
    sessions.onStart = [this] { switchList.entries.clear(); };
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state, at.menuIndex, at.itemIndex);
    EXPECT_TRUE(switchList.switchedTo.empty());
    EXPECT_TRUE(sleep.waits.empty());
}

TEST_F(LaunchFixture, SnapshotHoldsThirtyHandlesOfALongerList) {
    switchList.entries.clear();
    for (HWND w = 1; w <= 35; ++w) switchList.addWindow(0x300000 + w);
    TakeTaskSnapshot(state);
    EXPECT_EQ(state.taskSnapshot.count, 35);
    EXPECT_EQ(state.taskSnapshot.handles[29], HWND(0x300000 + 30));

    // Old windows past the thirtieth are not taken for new ones.
    switchList.addWindow(0x700001);
    SwitchToNewTasks(state);
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x700001 + 1000}));
}

TEST(TaskWaitBound, EnvironmentSettingOverridesTheStateField) {
    State state;
    EXPECT_EQ(TaskWaitBound(state), 10000);
    setenv("PENNANT_TASK_WAIT_MS", "2500", 1);
    EXPECT_EQ(TaskWaitBound(state), 2500);
    setenv("PENNANT_TASK_WAIT_MS", "soon", 1);
    EXPECT_EQ(TaskWaitBound(state), 10000);
    unsetenv("PENNANT_TASK_WAIT_MS");
}

}  // namespace
}  // namespace pennant
