// After a start the launcher switches to the windows that were not there
// before, and gives up when none comes within its bound.
#include "launch/task_switch.h"

#include <chrono>

#include "launch/launch_item.h"
#include "launch_fixture.h"
#include "shell/program.h"

namespace pennant {
namespace {

using test::LaunchFixture;

TEST_F(LaunchFixture, SwitchesToTheNewWindowOnly) {
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(switchList.entries.size(), 2u);
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{switchList.entries[1].hswitch}));
}

TEST_F(LaunchFixture, SeveralNewWindowsAreSwitchedToInListOrder) {
    sessions.onStart = [this] {
        switchList.addWindow(0x500001);
        switchList.addWindow(0x500002);
    };
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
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
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(late.waits, (std::vector<ULONG>{TASK_POLL_MILLISECONDS, TASK_POLL_MILLISECONDS}));
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
    EXPECT_EQ(startsSeen, 1);
}

TEST_F(LaunchFixture, GivesUpAfterItsBoundAndSwitchesToNothing) {
    state.launch.taskWaitMilliseconds = 300;
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    const auto begun = std::chrono::steady_clock::now();
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    const auto waited = std::chrono::steady_clock::now() - begun;
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_TRUE(switchList.switchedTo.empty());
    ASSERT_FALSE(sleep.waits.empty());
    for (ULONG wait : sleep.waits) EXPECT_LE(wait, ULONG(TASK_POLL_MILLISECONDS));
}

TEST_F(LaunchFixture, WindowThatGoesEndsTheWaitWithNothingNew) {
    sessions.onStart = [this] { switchList.entries.clear(); };
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_TRUE(switchList.switchedTo.empty());
    EXPECT_TRUE(sleep.waits.empty());
}

TEST_F(LaunchFixture, SnapshotHoldsThirtyHandlesOfALongerList) {
    switchList.entries.clear();
    for (HWND w = 1; w <= 35; ++w) switchList.addWindow(0x300000 + w);
    TakeTaskSnapshot(state.launch);
    EXPECT_EQ(state.launch.taskSnapshot.count, 35);
    EXPECT_EQ(state.launch.taskSnapshot.handles[29], HWND(0x300000 + 30));

    // Old windows past the thirtieth are not taken for new ones.
    switchList.addWindow(0x700001);
    SwitchToNewTasks(state.launch, state.bar.windows.frame);
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x700001 + 1000}));
}

// The start options reach the started program's first window, found by
// its process; another program's window that comes first is left as it is.
TEST_F(LaunchFixture, StartOptionsGoToTheStartedProgramsFirstWindow) {
    struct Case {
        std::int16_t flags;
        bool sessionWindowComes;
        std::vector<std::pair<HWND, ULONG>> states;
        std::vector<HSWITCH> switched;
    };
    const HWND other = 0x500001, own = 0x500002, second = 0x500003;
    const Case cases[] = {
        {ITEM_MAXIMIZED, true, {{own, SWP_MAXIMIZE}}, {other + 1000, own + 1000, second + 1000}},
        {ITEM_MINIMIZED, true, {{own, SWP_MINIMIZE}}, {other + 1000, second + 1000}},
        // A window of its own does not come: after a grace, the other
        // program's window is switched to as it is, well within the bound.
        {ITEM_MAXIMIZED, false, {}, {other + 1000}},
    };
    state.launch.taskWaitMilliseconds = 60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << (c.sessionWindowComes ? " with" : " without") << " window");
        switchList.entries.clear();
        switchList.switchedTo.clear();
        switchList.windowStates.clear();
        sessions.onStart = [&] {
            switchList.addWindow(other);
            switchList.entries.back().swctl.idProcess = 99;
            if (!c.sessionWindowComes) return;
            for (HWND w : {own, second}) {
                switchList.addWindow(w);
                switchList.entries.back().swctl.idProcess = PID(sessions.idSession);
            }
        };
        const auto at = addItem(0, "Tool", "/usr/bin/app", "", "", std::int16_t(ITEM_PM | c.flags));
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
        EXPECT_EQ(switchList.windowStates, c.states);
        EXPECT_EQ(switchList.switchedTo, c.switched);
    }
}

TEST(TaskWaitBound, EnvironmentSettingOverridesTheStateField) {
    Program state;
    EXPECT_EQ(TaskWaitBound(state.launch), 10000);
    setenv("PENNANT_TASK_WAIT_MS", "2500", 1);
    EXPECT_EQ(TaskWaitBound(state.launch), 2500);
    setenv("PENNANT_TASK_WAIT_MS", "soon", 1);
    EXPECT_EQ(TaskWaitBound(state.launch), 10000);
    unsetenv("PENNANT_TASK_WAIT_MS");
}

}  // namespace
}  // namespace pennant
