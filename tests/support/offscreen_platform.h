// The platform an offscreen test of the bar, its menus and its dialogs runs
// on: the real Qt backends (windows, menus, dialogs, message boxes, system
// values, deferred calls) and a recording double for every service where
// the program meets the rest of the desktop, wired and installed for the
// fixture's life. A fixture that needs a real service in a double's place
// (the real message boxes, the real lock) says so with
// `rewire`.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "support/fake_clock_services.h"
#include "support/fake_desktop_background.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/program_folder_files.h"

namespace pennant::test {

class OffscreenPlatform {
  public:
    OffscreenPlatform();
    ~OffscreenPlatform();
    OffscreenPlatform(const OffscreenPlatform&) = delete;
    OffscreenPlatform& operator=(const OffscreenPlatform&) = delete;

    // Changes what is wired and installs it in place of what was.
    void rewire(const std::function<void(pm::Services&)>& change);
    // The Qt message boxes in place of the double, shown offscreen so that
    // the test answers them through the dialog driver.
    void useRealMessageBoxes();
    // The C library's clock in place of the one the test sets, for a bar
    // that runs at the real time (start-up's due check, the clock's text).
    void useRealClock();

    std::unique_ptr<pm::qt::QtBackends> qt;
    FakeMessageBox boxes;
    FakeHook hook;
    FakeSessions sessions;
    FakeObjects objects;
    ScriptedSwitchList switchList;
    FakeFileDialog fileDialog;
    FakeLocalTime localTime;
    FakeMinuteTimer minuteTimer;
    FakeSound sound;
    FakeDesktopBackground background;
    ProgramFolderFiles programFiles;  // the program's folder, in a temporary folder

  private:
    pm::Services wired_;
    std::optional<pm::ScopedServices> installed_;
};

}  // namespace pennant::test
