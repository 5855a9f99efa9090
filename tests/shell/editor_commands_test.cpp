// Commands 12 and 26 open the menu editor and the pop-up options over the
// running bar; what they change is saved and comes back at the next start.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "editor/popup_options_dialog.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/menu_editor_steps.h"

namespace pennant::test {
namespace {

class EditorCommands : public BarTest {
  protected:
    DialogDriver driver;
};

TEST_F(EditorCommands, EditPennantMenusMakesAMenuThatTheNextStartBrings) {
    startBar();
    MakeMenuWithItem(driver, "~Tools", "~Top", [](Dialog& data) { data.press(DID_OK); });
    command(12);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(WinQueryMenuItemText(state->bar.windows.menu, 100), "~Tools");

    command(17);
    stopBar();
    const std::unique_ptr<Program> loaded = reloadConfiguration();
    ASSERT_EQ(loaded->settings.menuCount, 1);
    EXPECT_EQ(loaded->settings.menus[0].name, "~Tools");
    ASSERT_NE(loaded->settings.itemAt(0, 0), nullptr);
    EXPECT_EQ(loaded->settings.itemAt(0, 0)->name, "~Top");
    EXPECT_EQ(loaded->settings.itemAt(0, 0)->flags, ITEM_PM);
}

// With the bar hidden, the pop-up menu is the way to the menus, at once and
// after the next start.
TEST_F(EditorCommands, AHiddenBarStaysHiddenAndThePopUpStillComes) {
    startBar();
    driver.onNextDialog([](Dialog& d) {
        d.click(ID_HIDE_BAR);
        d.press(DID_OK);
    });
    command(26);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(WinQueryWindowPos(state->bar.windows.frame).fl & SWP_HIDE);
    command(17);
    stopBar();

    startBar();
    EXPECT_EQ(state->settings.options.hideBar, 1);
    EXPECT_TRUE(WinQueryWindowPos(state->bar.windows.frame).fl & SWP_HIDE);
    EXPECT_EQ(hook.calls.back().popupEnabled, 1);
    command(9999);
    EXPECT_NE(state->shell.popupMenu, NULLHANDLE);
}

}  // namespace
}  // namespace pennant::test
