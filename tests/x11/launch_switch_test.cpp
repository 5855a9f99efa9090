// SwitchToNewTasks under Xvfb and openbox: a newly launched xterm comes to
// the front, and a launch that opens no window gives up after its bound.
// The tests that open windows hold the screen lock; a wait that a window
// of some other program ends early is tried again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/qt_deferred_calls.h"
#include "pm/qt/qt_window_service.h"
#include "pm/services.h"
#include "pm/sound.h"
#include "pm/sound/pulse_sound_service.h"
#include "pm/window.h"
#include "pm/x11/x11_switch_list.h"
#include "shell/program.h"
#include "support/fake_platform.h"
#include "support/program_folder_files.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "support/test_items.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// The X11 switch list, noting every look at it and every switch the
// launcher asks for.
class NotingSwitchList : public pm::SwitchListService {
  public:
    explicit NotingSwitchList(pm::x11::SwitchListWiring wiring = {})
        : opened_(pm::x11::OpenSwitchList(display_, std::move(wiring))), real_(*opened_) {}
    std::vector<SWENTRY> querySwitchList() override {
        ++queries;
        return real_.querySwitchList();
    }
    std::vector<SWENTRY> queryNewestSwitchEntries(std::size_t count) override {
        ++queries;
        return real_.queryNewestSwitchEntries(count);
    }
    std::vector<SWENTRY> querySwitchListSince(const std::vector<SWENTRY>& known) override {
        ++queries;
        return real_.querySwitchListSince(known);
    }
    ULONG watchChanges(std::function<void()> changed) override { return real_.watchChanges(std::move(changed)); }
    void unwatchChanges(ULONG watch) override { real_.unwatchChanges(watch); }
    HSWITCH querySwitchHandle(HWND hwnd, PID pid) override { return real_.querySwitchHandle(hwnd, pid); }
    ULONG switchToProgram(HSWITCH hswitch) override {
        switched.push_back(hswitch);
        return real_.switchToProgram(hswitch);
    }
    bool setWindowState(HWND hwnd, ULONG fl) override { return real_.setWindowState(hwnd, fl); }
    bool showWindow(HWND hwnd, bool show) override { return real_.showWindow(hwnd, show); }
    bool closeWindow(HWND hwnd, PID pid) override { return real_.closeWindow(hwnd, pid); }
    bool focusChange(HWND hwnd) override { return real_.focusChange(hwnd); }

    std::vector<HSWITCH> switched;
    int queries = 0;

  private:
    pm::xcb::QtDisplay display_;
    std::unique_ptr<pm::SwitchListService> opened_;
    pm::SwitchListService& real_;
};

class LaunchSwitchTest : public ::testing::Test {
  protected:
    LaunchSwitchTest() {
        pm::Services services = pm::services();
        services.switchList = &switchList;
        services.sessions = &sessions;
        services.files = &files;
        services.messageBox = &boxes;
        services.deferredCalls = &later;
        scoped_.emplace(services);
        state.launch.startupQuiet = 0;
    }
    ~LaunchSwitchTest() override {
        for (pid_t pid : started_) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    ItemPosition addItem(const std::string& program, const std::string& arguments, const std::string& directory = {},
                         std::int16_t flags = ITEM_PM) {
        return AddItem(state.settings, 0, {"Item", program, directory, arguments, flags});
    }

    // The entry of the window titled `title`, when there is one.
    std::optional<SWENTRY> entryTitled(const std::string& title) {
        for (const SWENTRY& entry : switchList.querySwitchList()) {
            if (entry.swctl.szSwtitle == title) return entry;
        }
        return std::nullopt;
    }
    xcb_window_t launchXterm(const std::string& title, std::int16_t flags);
    // Runs the event loop until no launch waits any more.
    bool launchesDone() {
        return WaitUntil([&] { return state.launch.pending.count() == 0; }, 15s);
    }
    void endLater(PID pid) {
        if (pid > 0) started_.push_back(pid);
    }

    XProbe probe;
    TempFolder folder;
    const std::string pidFile = folder / "pid";
    HWND barFrame = NULLHANDLE;
    NotingSwitchList switchList{pm::x11::SwitchListWiring{[this] { return barFrame; }, {}}};
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    pm::qt::QtDeferredCalls later;
    ProgramFolderFiles files;
    FakeMessageBox boxes;
    Program state;

  private:
    std::optional<pm::ScopedServices> scoped_;
    std::vector<pid_t> started_;
};

TEST_F(LaunchSwitchTest, NewXtermComesToTheFront) {
    PENNANT_REQUIRE_X11();
    bool fronted = false;
    for (int attempt = 1; attempt <= 3 && !fronted; ++attempt) {
        const std::string title = "pl" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        switchList.switched.clear();
        const auto at = addItem("/usr/bin/xterm", "-title " + title);
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].title;

        std::optional<SWENTRY> xterm;
        ASSERT_TRUE(WaitUntil([&] { return (xterm = entryTitled(title)).has_value(); })) << "no xterm window";
        endLater(xterm->swctl.idProcess);
        ASSERT_TRUE(launchesDone());
        const bool asked = std::find(switchList.switched.begin(), switchList.switched.end(), xterm->hswitch) !=
                           switchList.switched.end();
        fronted = asked && WaitUntil([&] { return probe.activeWindow() == xcb_window_t(xterm->swctl.hwnd); });
    }
    EXPECT_TRUE(fronted);
}

// A program that runs on without a window: the launch returns at once and
// gives up at its bound, having watched the list rather than read it again
// and again.
TEST_F(LaunchSwitchTest, LaunchWithoutAWindowGivesUpAfterItsBound) {
    PENNANT_REQUIRE_X11();
    state.launch.taskWaitMilliseconds = 600;
    WriteWholeFile(folder / "quiet.sh", "echo $$ > pid\nexec sleep 30 >/dev/null 2>&1\n");
    bool gaveUp = false;
    for (int attempt = 1; attempt <= 3 && !gaveUp; ++attempt) {
        switchList.switched.clear();
        switchList.queries = 0;
        const auto at = addItem("/bin/sh", "quiet.sh", folder.path());
        const auto begun = std::chrono::steady_clock::now();
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, 500ms) << "the launch waited";
        ASSERT_TRUE(WaitUntil([&] { return state.launch.pending.count() == 0; }, 10s));
        const auto waited = std::chrono::steady_clock::now() - begun;
        endLater(std::atoi(ReadWholeFile(pidFile).c_str()));
        // A window of another test ends the wait early and is switched to.
        gaveUp = switchList.switched.empty();
        if (gaveUp) {
            EXPECT_GE(waited, 600ms);
            // The look before, the first look after the start and the last
            // at the bound (reading it every poll step: 6).
            EXPECT_LE(switchList.queries, 4);
        }
    }
    EXPECT_TRUE(gaveUp);
    for (const ShownBox& box : boxes.shown) ADD_FAILURE() << box.title << ": " << box.text;
}

// A program that ends at once (a command-line tool) ends the wait soon,
// long before its bound, and a window that comes afterwards is left alone.
TEST_F(LaunchSwitchTest, ProgramThatExitsAtOnceEndsTheWait) {
    PENNANT_REQUIRE_X11();
    state.launch.taskWaitMilliseconds = 60000;
    const auto at = addItem("/bin/true", "");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(state.launch.pending.count(), 1u);
    EXPECT_TRUE(WaitUntil([&] { return state.launch.pending.count() == 0; }, 10s)) << "waited on for the bound";
    for (const ShownBox& box : boxes.shown) ADD_FAILURE() << box.title << ": " << box.text;
}

bool Maximised(XProbe& probe, xcb_window_t w) {
    return probe.hasState(w, probe.ewmh._NET_WM_STATE_MAXIMIZED_VERT) &&
           probe.hasState(w, probe.ewmh._NET_WM_STATE_MAXIMIZED_HORZ);
}

bool Iconic(XProbe& probe, xcb_window_t w) {
    return probe.wmState(w) == 3 && probe.hasState(w, probe.ewmh._NET_WM_STATE_HIDDEN);
}

// Launches an xterm item titled `title` with `flags` and returns its
// window once it is listed (XCB_WINDOW_NONE, with a failure, when not).
xcb_window_t LaunchSwitchTest::launchXterm(const std::string& title, std::int16_t flags) {
    const auto at = addItem("/usr/bin/xterm", "-title " + title, {}, flags);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    std::optional<SWENTRY> xterm;
    if (!WaitUntil([&] { return (xterm = entryTitled(title)).has_value(); })) {
        ADD_FAILURE() << "no xterm window";
        return XCB_WINDOW_NONE;
    }
    endLater(xterm->swctl.idProcess);
    return xcb_window_t(xterm->swctl.hwnd);
}

// An xterm started as a program (not as a terminal session) knows nothing
// of the item's start options: the bar asks the window manager.
TEST_F(LaunchSwitchTest, MaximisedItemsFirstWindowComesUpMaximisedAndInFront) {
    PENNANT_REQUIRE_X11();
    const xcb_window_t window = launchXterm("pmax" + std::to_string(getpid()), ITEM_PM | ITEM_MAXIMIZED);
    ASSERT_NE(window, xcb_window_t(XCB_WINDOW_NONE));
    EXPECT_TRUE(WaitUntil([&] { return Maximised(probe, window); }));
    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == window; }));
}

TEST_F(LaunchSwitchTest, MinimisedItemsFirstWindowStaysMinimised) {
    PENNANT_REQUIRE_X11();
    const xcb_window_t window = launchXterm("pmin" + std::to_string(getpid()), ITEM_PM | ITEM_MINIMIZED);
    ASSERT_NE(window, xcb_window_t(XCB_WINDOW_NONE));
    EXPECT_TRUE(WaitUntil([&] { return Iconic(probe, window); }));
    // The switch to the new task does not bring it back.
    RunEventsFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(Iconic(probe, window));
    EXPECT_NE(probe.activeWindow(), window);
    EXPECT_FALSE(Maximised(probe, window));
}

// The command-shell road: a terminal in the item's folder, titled with the
// item's name, maximised as the item says and in front.
TEST_F(LaunchSwitchTest, CommandShellItemsTerminalComesUpMaximisedAndInFront) {
    PENNANT_REQUIRE_X11();
    const char* saved = std::getenv("TERMINAL");
    const std::string before = saved ? saved : "";
    setenv("TERMINAL", "/usr/bin/xterm", 1);
    const std::string title = "cs" + std::to_string(getpid());
    const auto at =
        AddItem(state.settings, 0, {title, "", folder.path(), "", ITEM_OS2 | ITEM_WINDOWED | ITEM_MAXIMIZED});
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    saved ? setenv("TERMINAL", before.c_str(), 1) : unsetenv("TERMINAL");
    std::optional<SWENTRY> terminal;
    ASSERT_TRUE(WaitUntil([&] { return (terminal = entryTitled(title)).has_value(); })) << "no terminal window";
    endLater(terminal->swctl.idProcess);
    const xcb_window_t window = xcb_window_t(terminal->swctl.hwnd);
    EXPECT_TRUE(WaitUntil([&] { return Maximised(probe, window); }));
    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == window; }));
    EXPECT_TRUE(launchesDone());
}

// Two launches in a row, before either window came: both windows are
// switched to, the second's last, and neither launch is left waiting.
TEST_F(LaunchSwitchTest, TwoLaunchesInARowBothComeToTheFrontInTurn) {
    PENNANT_REQUIRE_X11();
    state.launch.taskWaitMilliseconds = 20000;
    const std::string first = "p1-" + std::to_string(getpid()), second = "p2-" + std::to_string(getpid());
    const auto a = addItem("/usr/bin/xterm", "-title " + first);
    const auto b = addItem("/usr/bin/xterm", "-title " + second);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, a.menuIndex, a.itemIndex);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, b.menuIndex, b.itemIndex);
    EXPECT_EQ(state.launch.pending.count(), 2u);
    std::optional<SWENTRY> one, two;
    ASSERT_TRUE(WaitUntil([&] {
        one = entryTitled(first);
        two = entryTitled(second);
        return one && two;
    })) << "the xterms did not both come";
    endLater(one->swctl.idProcess);
    endLater(two->swctl.idProcess);
    ASSERT_TRUE(launchesDone());
    for (const SWENTRY& entry : {*one, *two}) {
        EXPECT_EQ(std::count(switchList.switched.begin(), switchList.switched.end(), entry.hswitch), 1)
            << entry.swctl.szSwtitle;
    }
}

// A launch while a long sound plays: the sound holds nothing, the window
// comes to the front while it still plays.
TEST_F(LaunchSwitchTest, LaunchDuringASoundComesToTheFrontWhileItPlays) {
    PENNANT_REQUIRE_X11();
    PENNANT_REQUIRE_SERVICE(!TestSink().empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    WriteTone(folder / "song.wav", 8.0, 330);
    pm::sound::PulseSoundService player;
    pm::Services services = pm::services();
    services.sound = &player;
    pm::ScopedServices withSound(services);
    bool soundOver = false;
    const ULONG sound = mciPlayFile(folder / "song.wav", [&](pm::SoundOutcome) { soundOver = true; });

    const std::string title = "ps" + std::to_string(getpid());
    const auto at = addItem("/usr/bin/xterm", "-title " + title);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    std::optional<SWENTRY> xterm;
    ASSERT_TRUE(WaitUntil([&] { return (xterm = entryTitled(title)).has_value(); })) << "no xterm window";
    endLater(xterm->swctl.idProcess);
    EXPECT_TRUE(WaitUntil([&] { return probe.activeWindow() == xcb_window_t(xterm->swctl.hwnd); }));
    EXPECT_FALSE(soundOver) << "the window came only once the sound was over";
    mciStopSound(sound);
}

// Starts each session right after the bar window was shown: at start-up the
// bar joins the window list while the first startup item is waited for.
class BarShownFirst : public pm::SessionService {
  public:
    BarShownFirst(pm::SessionService& real, HWND bar) : real_(real), bar_(bar) {}
    STARTEDSESSION startSession(const STARTDATA& data) override {
        WinSetWindowPos(bar_, NULLHANDLE, 0, 0, 400, 24, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        return real_.startSession(data);
    }
    bool isSessionProcess(ULONG idSession, PID idProcess) override {
        return real_.isSessionProcess(idSession, idProcess);
    }

  private:
    pm::SessionService& real_;
    HWND bar_;
};

TEST_F(LaunchSwitchTest, BarWindowJoiningTheListIsNoNewTask) {
    PENNANT_REQUIRE_X11();
    pm::qt::QtWindowService windows;
    pm::Services services = pm::services();
    services.windows = &windows;
    pm::ScopedServices withWindows(services);
    bool fronted = false;
    for (int attempt = 1; attempt <= 3 && !fronted; ++attempt) {
        const FrameWindows bar = WinCreateStdWindow("Pennant", WinDefWindowProc, 1);
        barFrame = state.bar.windows.frame = bar.frame;
        BarShownFirst startAfterBar(sessions, bar.frame);
        services.sessions = &startAfterBar;
        pm::ScopedServices withStart(services);
        const std::string title = "pb" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        switchList.switched.clear();
        const auto at = addItem("/usr/bin/xterm", "-title " + title);
        LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);

        std::optional<SWENTRY> xterm;
        ASSERT_TRUE(WaitUntil([&] { return (xterm = entryTitled(title)).has_value(); })) << "no xterm window";
        endLater(xterm->swctl.idProcess);
        ASSERT_TRUE(launchesDone());
        const xcb_window_t barWindow = WinQueryNativeWindowId(bar.frame);
        EXPECT_EQ(std::count(switchList.switched.begin(), switchList.switched.end(), HSWITCH(barWindow)), 0);
        fronted = std::find(switchList.switched.begin(), switchList.switched.end(), xterm->hswitch) !=
                  switchList.switched.end();
        WinDestroyWindow(bar.frame);
        barFrame = state.bar.windows.frame = NULLHANDLE;
    }
    EXPECT_TRUE(fronted);
}

}  // namespace
}  // namespace pennant::test
