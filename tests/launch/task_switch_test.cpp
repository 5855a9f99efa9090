// After a start the launcher leaves a pending switch behind: it switches to
// the windows that were not there before when they come, and gives up when
// none comes within its bound or the program has ended.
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

// The launch returns at once; its window is switched to when the switch
// list says it came, and the launch stops watching then.
TEST_F(LaunchFixture, LaunchReturnsAtOnceAndSwitchesWhenTheWindowComes) {
    state.launch.taskWaitMilliseconds = 10000;
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(state.launch.pending.count(), 1u);
    EXPECT_EQ(switchList.watcherCount(), 1u);

    later.advance(2000);
    EXPECT_TRUE(switchList.switchedTo.empty());
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
    EXPECT_EQ(state.launch.pending.count(), 0u);
    EXPECT_EQ(switchList.watcherCount(), 0u);
    EXPECT_EQ(later.waitingCount(), 0u);
}

// A list that cannot be watched is looked at again every poll step.
TEST_F(LaunchFixture, UnwatchableListIsLookedAtEveryPollStep) {
    struct Unwatchable : test::ScriptedSwitchList {
        ULONG watchChanges(std::function<void()>) override { return 0; }
    } unwatchable;
    unwatchable.addWindow(0x200001);
    services.switchList = &unwatchable;
    rewire();
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    unwatchable.addWindow(0x600001);
    later.advance(TASK_POLL_MILLISECONDS - 1);
    EXPECT_TRUE(unwatchable.switchedTo.empty());
    later.advance(1);
    EXPECT_EQ(unwatchable.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
}

TEST_F(LaunchFixture, GivesUpAfterItsBoundAndSwitchesToNothing) {
    state.launch.taskWaitMilliseconds = 300;
    sessions.onStart = nullptr;
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    later.advance(299);
    EXPECT_EQ(state.launch.pending.count(), 1u);
    later.advance(1);
    EXPECT_EQ(state.launch.pending.count(), 0u);
    // A window that comes afterwards is no longer this launch's.
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    EXPECT_TRUE(switchList.switchedTo.empty());
}

// A program that ends at once (a command-line tool, a script) leaves no
// launch waiting: a window that comes later is someone else's.
TEST_F(LaunchFixture, ProgramThatExitsAtOnceStopsTheWait) {
    state.launch.taskWaitMilliseconds = 60000;
    sessions.onStart = [this] { sessions.ended.insert(sessions.idSession); };
    const auto at = addItem(0, "Tool", "/usr/bin/true");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    later.advance(SESSION_END_GRACE_MILLISECONDS);
    EXPECT_EQ(state.launch.pending.count(), 0u);
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    EXPECT_TRUE(switchList.switchedTo.empty());
}

// One that hands its window to a running server and ends before it shows
// still gets it, within a short grace.
TEST_F(LaunchFixture, WindowJustAfterTheProgramEndedIsStillSwitchedTo) {
    state.launch.taskWaitMilliseconds = 60000;
    sessions.onStart = [this] { sessions.ended.insert(sessions.idSession); };
    const auto at = addItem(0, "Client", "/usr/bin/client");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    later.advance(SESSION_END_GRACE_MILLISECONDS / 2);
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
}

// Two launches in a row before either window came: each gets its own
// window, whichever comes first, and neither takes the other's.
TEST_F(LaunchFixture, TwoLaunchesInARowEachGetTheirOwnWindow) {
    state.launch.taskWaitMilliseconds = 60000;
    sessions.onStart = nullptr;
    const auto first = addItem(0, "Slow", "/usr/bin/slow");
    const auto second = addItem(0, "Quick", "/usr/bin/quick");
    sessions.idSession = 11;
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, first.menuIndex, first.itemIndex);
    sessions.idSession = 12;
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, second.menuIndex, second.itemIndex);
    EXPECT_EQ(state.launch.pending.count(), 2u);

    // The second program's window comes first.
    switchList.addWindow(0x600012);
    switchList.entries.back().swctl.idProcess = 12;
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600012 + 1000}));
    EXPECT_EQ(state.launch.pending.count(), 1u);

    later.advance(3000);
    switchList.addWindow(0x600011);
    switchList.entries.back().swctl.idProcess = 11;
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600012 + 1000, 0x600011 + 1000}));
    EXPECT_EQ(state.launch.pending.count(), 0u);
}

// The same when the window's process is not known to be the launch's (a
// desktop object, a WIN-OS/2 start): the first window goes to the first
// launch, the next to the next.
TEST_F(LaunchFixture, TwoObjectLaunchesInARowTakeTheWindowsInTurn) {
    state.launch.taskWaitMilliseconds = 60000;
    objects.known = {{"/home/me/a.txt", 1}, {"/home/me/b.txt", 2}};
    const auto a = addItem(0, "A", "/home/me/a.txt", "", "", ITEM_WPS_SETTINGS);
    const auto b = addItem(0, "B", "/home/me/b.txt", "", "", ITEM_WPS_SETTINGS);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, a.menuIndex, a.itemIndex);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, b.menuIndex, b.itemIndex);
    switchList.addWindow(0x600001);
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000}));
    EXPECT_EQ(state.launch.pending.count(), 1u);
    switchList.addWindow(0x600002);
    switchList.tellWatchers();
    EXPECT_EQ(switchList.switchedTo, (std::vector<HSWITCH>{0x600001 + 1000, 0x600002 + 1000}));
    EXPECT_EQ(state.launch.pending.count(), 0u);
}

TEST_F(LaunchFixture, WindowThatGoesEndsTheWaitWithNothingNew) {
    sessions.onStart = [this] { switchList.entries.clear(); };
    const auto at = addItem(0, "Tool", "/usr/bin/app");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_TRUE(switchList.switchedTo.empty());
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
        later.advance(FIRST_WINDOW_GRACE_MILLISECONDS);
        EXPECT_EQ(state.launch.pending.count(), 0u);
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
