// The real Qt dialogs, offscreen, over a real bar, with doubles for what
// a launch starts and for the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "pm/window.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/dialog_driver.h"
#include "support/offscreen_platform.h"
#include "support/test_items.h"

namespace pennant::test {

inline MRESULT QuietClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class QtDialogFixture : public testing::Test, protected OffscreenPlatform {
  protected:
    QtDialogFixture() {
        // The clock of a real bar.
        useRealClock();
        state.bar.windows = WinCreateStdWindow("Pennant", QuietClientProc, 1);
        state.launch.startupQuiet = 0;
        state.launch.taskWaitMilliseconds = 100;
    }
    ~QtDialogFixture() override { WinDestroyWindow(state.bar.windows.frame); }

    // Appends an item to menu `menu` (making the menus up to it).
    ItemPosition addItem(int menu, const std::string& name, const std::string& program = "/usr/bin/app",
                         const std::string& arguments = {}) {
        return AddItem(state.settings, menu, {name, program, {}, arguments, ITEM_PM});
    }

    DialogDriver driver;
    Program state;
};

}  // namespace pennant::test
