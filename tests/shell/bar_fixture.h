// A real bar on the offscreen platform: the Qt backends for windows, menus
// and dialogs, the real lock, signal routing and configuration files in a
// temporary XDG_CONFIG_HOME, and doubles only where the bar meets the rest
// of the desktop (message boxes, switch list, hook library, shutdown).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pm/posix/instance_lock_file.h"
#include "pm/posix/posix_files.h"
#include "pm/qt/qt_backends.h"
#include "pm/qt/session_end_notices.h"
#include "pm/services.h"
#include "pm/shutdown.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/fake_launch.h"
#include "support/offscreen_platform.h"
#include "support/temp_folder.h"

namespace pennant::test {

// The scripted switch list, noting what is done to its windows.
class RecordingSwitchList : public ScriptedSwitchList {
  public:
    struct StateChange {
        HWND hwnd;
        ULONG fl;
        friend bool operator==(const StateChange&, const StateChange&) = default;
    };
    bool setWindowState(HWND hwnd, ULONG fl) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool closeWindow(HWND hwnd, PID pid) override;
    bool focusChange(HWND hwnd) override;

    void add(HWND hwnd, const std::string& title, ULONG visibility = SWL_VISIBLE, PID pid = 0);

    std::vector<StateChange> stateChanges;
    std::vector<std::pair<HWND, PID>> closed;
    std::vector<HWND> focused;
};

class FakeShutdown : public pm::ShutdownService {
  public:
    bool shutdownSystem() override;
    int calls = 0;
    std::function<void()> onShutdown;
};

// A user menu for a test's configuration: item names, "" for a separator.
void AddMenu(Program& state, const std::string& name, const std::vector<std::string>& items);

class BarTest : public ::testing::Test, protected OffscreenPlatform {
  protected:
    BarTest();
    ~BarTest() override;

    // Start-up of a fresh Program; the test fails when it is refused.
    void startBar();
    void stopBar();
    // Writes PENNANT.INI the program's own way: a bar comes up, `change`
    // edits its state, the bar saves and goes. Recorded calls are cleared.
    void writeConfiguration(const std::function<void(Program&)>& change);
    // The state a fresh start-up loads from PENNANT.INI (the bar stops after).
    std::unique_ptr<Program> reloadConfiguration();

    MRESULT command(USHORT id);
    // Opens the bar menu's pull-down `id` (in `menu`, the bar by default) the
    // way a click does: WM_INITMENU with the pull-down. Returns it.
    HWND openPulldown(USHORT id, HWND menu = NULLHANDLE);
    static std::vector<USHORT> itemIds(HWND menu);
    // Runs the message loop until WM_QUIT; false when a guard had to end it.
    bool runLoop();

    std::string iniPath() const { return configFolder + "/PENNANT.INI"; }
    std::string dataFolder() const { return home.path() + "/prefix/share/pennant"; }

    TempFolder home;
    std::string configFolder;
    std::string executable;

    RecordingSwitchList tasks;
    FakeShutdown shutdown;
    pm::FlockInstanceLock instanceLock;
    pm::qt::SessionEndNotices sessionEnd;
    pm::PosixFileService files;
    std::unique_ptr<Program> state;

  private:
    std::string savedConfigHome_;
    bool hadConfigHome_ = false;
};

}  // namespace pennant::test
