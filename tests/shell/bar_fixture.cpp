/*
 * Brings a real bar up and down in a temporary configuration home, so that tests can drive it by
 * messages and read back what it stored. The constructor redirects XDG_CONFIG_HOME and wires the
 * services before any start-up; the destructor stops a bar that is still up and then restores the
 * variable. startBar() puts a fresh Program in `state`, which command(), runLoop() and, by
 * default, openPulldown() work on. Writing and reloading a configuration go through the program's
 * own start-up and save, so the tests hold no copy of the file format.
 */
#include "bar_fixture.h"

#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "shell/program.h"
#include "shell/save_configuration.h"
#include "shell/start_up.h"
#include "state/configuration.h"

namespace pennant::test {

bool RecordingSwitchList::setWindowState(HWND hwnd, ULONG fl) {
    stateChanges.push_back({hwnd, fl});
    return true;
}

bool RecordingSwitchList::showWindow(HWND hwnd, bool show) {
    // Kept in the same list as setWindowState(), so a test sees both kinds of call in the order
    // they came.
    stateChanges.push_back({hwnd, show ? SWP_SHOW : SWP_HIDE});
    return true;
}

bool RecordingSwitchList::closeWindow(HWND hwnd, PID pid) {
    closed.emplace_back(hwnd, pid);
    return true;
}

bool RecordingSwitchList::focusChange(HWND hwnd) {
    focused.push_back(hwnd);
    return true;
}

void RecordingSwitchList::add(HWND hwnd, const std::string& title, ULONG visibility, PID pid) {
    // addWindow() appends the entry, and the lines after it fill in the fields it takes no
    // arguments for.
    addWindow(hwnd, title);
    entries.back().swctl.uchVisibility = visibility;
    entries.back().swctl.idProcess = pid;
}

bool FakeShutdown::shutdownSystem() {
    // Counted before the callback, which therefore already sees the new number.
    ++calls;
    if (onShutdown) onShutdown();
    return true;
}

void AddMenu(Program& state, const std::string& name, const std::vector<std::string>& items) {
    // Takes the next free slot and counts it in one step. The caller must leave room, both among
    // the menus and among the items of this one.
    UserMenu& menu = state.settings.menus[state.settings.menuCount++];
    menu.name = name;
    menu.itemCount = std::uint8_t(items.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        menu.items[k] = std::make_unique<MenuItem>();
        menu.items[k]->name = items[k];
        // An item with an empty name gets neither program nor flags and so stands for a separator.
        if (!items[k].empty()) {
            menu.items[k]->program = "/bin/true";
            menu.items[k]->flags = ITEM_PM;
        }
    }
}

// Both paths are built from `home`, which the header therefore declares before them.
BarTest::BarTest() : configFolder(home / "pennant"), executable(home / "prefix/bin/pennant") {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
        // The flag tells a variable that was set but empty from one that was not set, so the
        // destructor can restore either.
        hadConfigHome_ = true;
        savedConfigHome_ = old;
    }
    setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);

    // The real lock, signal notices and files of a bar, and the real clock
    // its start-up reads.
    rewire([this](pm::Services& wired) {
        wired.switchList = &tasks;
        wired.shutdown = &shutdown;
        wired.instanceLock = &instanceLock;
        wired.sessionEnd = &sessionEnd;
        wired.files = &files;
    });
    useRealClock();
}

BarTest::~BarTest() {
    // `state` is empty after writeConfiguration(), and the frame handle tells whether there is
    // still a bar to stop.
    if (state && state->bar.windows.frame != NULLHANDLE) stopBar();
    state.reset();
    if (hadConfigHome_) {
        setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

void BarTest::startBar() {
    state = std::make_unique<Program>();
    // A failed ASSERT leaves this function but not the calling test, which then goes on with a
    // Program that did not start.
    ASSERT_TRUE(StartUp(*state, {executable}));
}

void BarTest::stopBar() { ShutDown(*state); }

void BarTest::writeConfiguration(const std::function<void(Program&)>& change) {
    startBar();
    change(*state);
    // Saves by a direct call, so neither the bar's command nor its confirmation box is involved.
    ASSERT_TRUE(SaveConfiguration(state->settings, state->bar.windows));
    stopBar();
    // Leaves no Program behind: a test must call startBar() before it uses `state` again.
    state.reset();
    // Drops what this helper's own bar caused, so that a test can count its boxes and calls from
    // zero.
    boxes.shown.clear();
    hook.calls.clear();
    hook.startedWith.clear();
    tasks.stateChanges.clear();
}

std::unique_ptr<Program> BarTest::reloadConfiguration() {
    auto loaded = std::make_unique<Program>();
    // An EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(StartUp(*loaded, {executable}));
    // The bar is gone when the caller gets the result. Its settings can still be read, but its
    // window handles should not be used.
    ShutDown(*loaded);
    return loaded;
}

MRESULT BarTest::command(USHORT id) {
    // Sent and not posted, so the command has been carried out when this returns.
    return WinSendMsg(state->bar.windows.client, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, 1));
}

HWND BarTest::openPulldown(USHORT id, HWND menu) {
    if (menu == NULLHANDLE) menu = state->bar.windows.menu;
    const auto item = WinQueryMenuItem(menu, id, 1);
    if (!item || item->hwndSubMenu == NULLHANDLE) {
        ADD_FAILURE() << "no pull-down " << id;
        return NULLHANDLE;
    }
    // The bar fills the pull-down while it handles this message, so its items are up to date on
    // return.
    WinSendMsg(state->bar.windows.client, WM_INITMENU, MPFROMSHORT(id), MPARAM(item->hwndSubMenu));
    return item->hwndSubMenu;
}

std::vector<USHORT> BarTest::itemIds(HWND menu) {
    std::vector<USHORT> ids;
    const SHORT count = WinQueryMenuItemCount(menu);
    for (SHORT position = 0; position < count; ++position) ids.push_back(WinQueryMenuItemId(menu, position));
    return ids;
}

// The guard is a timer served by the same loop: after 5 seconds it posts WM_QUIT and notes that it
// did. It ends a loop that waits for nothing, but cannot break into a handler that never returns.
bool BarTest::runLoop() {
    bool guarded = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        guarded = true;
        WinPostMsg(state->bar.windows.client, WM_QUIT, 0, 0);
    });
    guard.start(5000);
    WinMessageLoop();
    return !guarded;
}

}  // namespace pennant::test
