// Commands 12 and 26 open the menu editor and the pop-up options over the
// running bar; what they change is saved and comes back at the next start.
#include <gtest/gtest.h>

#include "bar_fixture.h"
#include "editor/edit_items_dialog.h"
#include "editor/edit_menus_dialog.h"
#include "editor/popup_options_dialog.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class EditorCommands : public BarTest {
  protected:
    DialogDriver driver;
};

TEST_F(EditorCommands, EditPennantMenusMakesAMenuThatTheNextStartBrings) {
    startBar();
    driver.onNextDialog([&](Dialog& menus) {
        driver.onNextDialog([](Dialog& add) {
            add.type(ID_NEW_MENU_NAME, "~Tools");
            add.press(DID_OK);
        });
        menus.press(ID_ADD_MENU);
        driver.onNextDialog([&](Dialog& items) {
            driver.onNextDialog([](Dialog& add) {
                add.type(ID_NEW_ITEM_NAME, "~Top");
                add.press(DID_OK);
            });
            driver.onNextDialog([](Dialog& data) { data.press(DID_OK); });
            items.press(ID_ADD_ITEM);
            items.press(DID_OK);
        });
        menus.press(ID_EDIT_MENU);
        menus.press(DID_OK);
    });
    command(12);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(WinQueryMenuItemText(state->bar.menu, 100), "~Tools");

    command(17);
    stopBar();
    const std::unique_ptr<State> loaded = reloadConfiguration();
    ASSERT_EQ(loaded->menuCount, 1);
    EXPECT_EQ(loaded->menus[0].name, "~Tools");
    ASSERT_NE(loaded->itemAt(0, 0), nullptr);
    EXPECT_EQ(loaded->itemAt(0, 0)->name, "~Top");
    EXPECT_EQ(loaded->itemAt(0, 0)->flags, ITEM_PM);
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
    EXPECT_TRUE(WinQueryWindowPos(state->bar.frame).fl & SWP_HIDE);
    command(17);
    stopBar();

    startBar();
    EXPECT_EQ(state->options.hideBar, 1);
    EXPECT_TRUE(WinQueryWindowPos(state->bar.frame).fl & SWP_HIDE);
    EXPECT_EQ(hook.calls.back().popupEnabled, 1);
    command(9999);
    EXPECT_NE(state->popupMenu, NULLHANDLE);
}

}  // namespace
}  // namespace pennant::test
