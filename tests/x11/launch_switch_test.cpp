// SwitchToNewTasks under Xvfb and openbox: a newly launched xterm comes to
// the front, and a launch that opens no window gives up after its bound.
// The tests that open windows hold the screen lock; a wait that a window
// of some other program ends early is tried again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/qt_sleep_service.h"
#include "pm/services.h"
#include "pm/x11/x11_switch_list.h"
#include "support/fake_platform.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

// The X11 switch list, noting every switch the launcher asks for.
class NotingSwitchList : public pm::SwitchListService {
  public:
    std::vector<SWENTRY> querySwitchList() override { return real_.querySwitchList(); }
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

  private:
    std::unique_ptr<pm::SwitchListService> opened_ = pm::x11::OpenSwitchList();
    pm::SwitchListService& real_ = *opened_;
};

class LaunchSwitchTest : public ::testing::Test {
  protected:
    LaunchSwitchTest() {
        pm::Services services = pm::services();
        services.switchList = &switchList;
        services.sessions = &sessions;
        services.sleep = &sleep;
        services.messageBox = &boxes;
        scoped_.emplace(services);
        state.startupQuiet = 0;
    }
    ~LaunchSwitchTest() override {
        for (pid_t pid : started_) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    ItemPosition addItem(const std::string& program, const std::string& arguments) {
        state.menuCount = 1;
        UserMenu& menu = state.menus[0];
        auto item = std::make_unique<MenuItem>();
        item->name = "Item";
        item->program = program;
        item->arguments = arguments;
        item->flags = ITEM_PM;
        menu.items[menu.itemCount] = std::move(item);
        return {0, menu.itemCount++};
    }

    // The entry of the window titled `title`, when there is one.
    std::optional<SWENTRY> entryTitled(const std::string& title) {
        for (const SWENTRY& entry : switchList.querySwitchList()) {
            if (entry.swctl.szSwtitle == title) return entry;
        }
        return std::nullopt;
    }
    void endLater(PID pid) {
        if (pid > 0) started_.push_back(pid);
    }

    XProbe probe;
    NotingSwitchList switchList;
    pm::posix::PosixSessionService sessions;
    pm::qt::QtSleepService sleep;
    FakeMessageBox boxes;
    State state;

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
        LaunchItem(state, at.menuIndex, at.itemIndex);
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].title;

        std::optional<SWENTRY> xterm;
        ASSERT_TRUE(WaitUntil([&] { return (xterm = entryTitled(title)).has_value(); })) << "no xterm window";
        endLater(xterm->swctl.idProcess);
        const bool asked = std::find(switchList.switched.begin(), switchList.switched.end(), xterm->hswitch) !=
                           switchList.switched.end();
        fronted = asked && WaitUntil([&] { return probe.activeWindow() == xcb_window_t(xterm->swctl.hwnd); });
    }
    EXPECT_TRUE(fronted);
}

TEST_F(LaunchSwitchTest, LaunchWithoutAWindowGivesUpAfterItsBound) {
    PENNANT_REQUIRE_X11();
    state.taskWaitMilliseconds = 600;
    bool gaveUp = false;
    for (int attempt = 1; attempt <= 3 && !gaveUp; ++attempt) {
        switchList.switched.clear();
        const auto at = addItem("/bin/true", "");
        const auto begun = std::chrono::steady_clock::now();
        LaunchItem(state, at.menuIndex, at.itemIndex);
        const auto waited = std::chrono::steady_clock::now() - begun;
        // A window of another test ends the wait early and is switched to.
        gaveUp = switchList.switched.empty();
        if (gaveUp) {
            EXPECT_GE(waited, std::chrono::milliseconds(600));
            EXPECT_LT(waited, std::chrono::seconds(5));
        }
    }
    EXPECT_TRUE(gaveUp);
    for (const ShownBox& box : boxes.shown) ADD_FAILURE() << box.title << ": " << box.text;
}

}  // namespace
}  // namespace pennant::test
