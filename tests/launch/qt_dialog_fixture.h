// The real Qt dialogs, offscreen, over a real bar, with doubles for what
// a launch starts and for the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "pm/qt/qt_backends.h"
#include "pm/qt/qt_sleep_service.h"
#include "pm/services.h"
#include "pm/window.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/dialog_driver.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"

namespace pennant::test {

inline MRESULT QuietClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class QtDialogFixture : public testing::Test {
  protected:
    QtDialogFixture() {
        pm::Services services;
        backends_ = pm::qt::InstallQtBackends(services);
        services.messageBox = &boxes;
        services.sessions = &sessions;
        services.objects = &objects;
        services.switchList = &switchList;
        services.sleep = &sleep;
        scoped_.emplace(services);
        state.bar.windows = WinCreateStdWindow("Pennant", QuietClientProc, 1);
        state.launch.startupQuiet = 0;
        state.launch.taskWaitMilliseconds = 100;
    }
    ~QtDialogFixture() override {
        WinDestroyWindow(state.bar.windows.frame);
        scoped_.reset();
    }

    // Appends an item to menu `menu` (making the menus up to it).
    ItemPosition addItem(int menu, const std::string& name, const std::string& program = "/usr/bin/app",
                         const std::string& arguments = {}) {
        while (state.settings.menuCount <= menu) state.settings.menus[state.settings.menuCount++].name = "Menu";
        auto item = std::make_unique<MenuItem>();
        item->name = name;
        item->program = program;
        item->arguments = arguments;
        item->flags = ITEM_PM;
        UserMenu& userMenu = state.settings.menus[menu];
        userMenu.items[userMenu.itemCount] = std::move(item);
        return {menu, userMenu.itemCount++};
    }

    FakeMessageBox boxes;
    FakeSessions sessions;
    FakeObjects objects;
    ScriptedSwitchList switchList;
    pm::qt::QtSleepService sleep;
    DialogDriver driver;
    Program state;

  private:
    std::unique_ptr<pm::qt::QtBackends> backends_;
    std::optional<pm::ScopedServices> scoped_;
};

}  // namespace pennant::test
