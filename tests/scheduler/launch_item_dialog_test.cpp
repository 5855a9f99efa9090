// The Launch an Item chooser, offscreen, driven as a person would.
#include "scheduler/launch_item_dialog.h"

#include <gtest/gtest.h>

#include "scheduler_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;

class LaunchItemTest : public test::SchedulerDialogTest {
  protected:
    LaunchItemTest() {
        // Apps: Editor, a separator, Shell; Games: Chess.
        addItem(0, "Editor", "/usr/bin/editor");
        // The separator has no line in the chooser but still takes item index 1, so Shell is item
        // 2.
        addItem(0, "", "");
        addItem(0, "She~ll", "/usr/bin/shell");
        addItem(1, "Chess", "/usr/games/chess");
        state.settings.menus[0].name = "Apps";
        state.settings.menus[1].name = "Games";
    }
    // The first reminder added lands in slot 0, the slot that choose opens, so a test calls this
    // before choose.
    Reminder& reminder(std::uint8_t flags = 0) { return add(test::MakeReminder(1994, 6, 15, 9, 0, flags, "Text")); }
    // Returns after the chooser has closed, so what the actions stored can be checked right after
    // it.
    void choose(std::function<void(Dialog&)> actions) {
        driver.onNextDialog(std::move(actions));
        ShowLaunchItemChooser(state.scheduling(), 0, state.bar.windows.frame);
        EXPECT_EQ(driver.pending(), 0u);
    }
};

TEST_F(LaunchItemTest, ListsMenusWithTheirItemsAndSelectsTheStoredTarget) {
    Reminder& r = reminder(REMIND_LAUNCH);
    r.menuIndex = 1;
    r.itemIndex = 0;
    choose([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Task Scheduler:  Launch an Item");
        EXPECT_EQ(d.lines(IDC_LAUNCH_CHOICES),
                  (std::vector<std::string>{"Apps", "  - Editor", "  - She~ll", "Games", "  - Chess"}));
        EXPECT_TRUE(d.checked(IDC_LAUNCH_CHECK));
        EXPECT_EQ(d.selectedLine(IDC_LAUNCH_CHOICES), 4);
        d.pressEsc();
    });
    // A target that is gone: checked, nothing selected.
    r.itemIndex = 5;
    choose([&](Dialog& d) {
        EXPECT_TRUE(d.checked(IDC_LAUNCH_CHECK));
        EXPECT_EQ(d.selectedLine(IDC_LAUNCH_CHOICES), -1);
        d.pressEsc();
    });
    // Esc leaves even a target that matches no item as it was.
    EXPECT_EQ(r.itemIndex, 5);
}

TEST_F(LaunchItemTest, SelectingAnItemChecksTheBoxAndOkStoresIt) {
    Reminder& r = reminder(REMIND_PLAY_SOUND);
    choose([&](Dialog& d) {
        EXPECT_FALSE(d.checked(IDC_LAUNCH_CHECK));
        d.select(IDC_LAUNCH_CHOICES, 2);
        EXPECT_TRUE(d.checked(IDC_LAUNCH_CHECK));
        d.press(IDC_LAUNCH_OK);
    });
    // The launch bit joins the sound bit already there; OK does not rebuild the flags from
    // nothing.
    EXPECT_EQ(r.flags, REMIND_LAUNCH | REMIND_PLAY_SOUND);
    EXPECT_EQ(r.menuIndex, 0);
    EXPECT_EQ(r.itemIndex, 2);
}

TEST_F(LaunchItemTest, AMenuLineOrNoLineIsRefusedAndTheChooserStaysOpen) {
    Reminder& r = reminder();
    choose([&](Dialog& d) {
        // Checking the box by hand selects no line, so the OK that follows has nothing to store.
        d.press(IDC_LAUNCH_CHECK);
        // The answer is queued before the press, since the box opens and waits inside it.
        driver.answerNextMessageBox(MBID_OK);
        d.press(IDC_LAUNCH_OK);
        d.select(IDC_LAUNCH_CHOICES, 3);
        driver.answerNextMessageBox(MBID_OK);
        d.pressEnterIn(IDC_LAUNCH_CHOICES);
        EXPECT_TRUE(d.isOpen());
        // Enter on an item's line chooses it.
        d.select(IDC_LAUNCH_CHOICES, 4);
        d.pressEnterIn(IDC_LAUNCH_CHOICES);
    });
    // ASSERT, because the next lines index into the boxes.
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[0].text, kNotAnItemText);
    EXPECT_EQ(driver.boxes[0].title, kNotAnItemTitle);
    EXPECT_EQ(r.flags, REMIND_LAUNCH);
    EXPECT_EQ(r.menuIndex, 1);
}

TEST_F(LaunchItemTest, TwoItemsWithOneNameStoreTheLaterOne) {
    addItem(1, "Editor", "/usr/local/bin/editor");
    Reminder& r = reminder();
    choose([&](Dialog& d) {
        d.doubleClick(IDC_LAUNCH_CHOICES, 1);  // the first Editor
    });
    EXPECT_EQ(r.menuIndex, 1);
    EXPECT_EQ(r.itemIndex, 1);
}

TEST_F(LaunchItemTest, UncheckingMakesATextReminderWithAnEmptyTextAndEscChangesNothing) {
    Reminder& r = reminder(REMIND_LAUNCH | REMIND_NEXT_DAY);
    choose([&](Dialog& d) {
        // Each chooser starts from the stored flags, so the box is checked both times and one
        // press unchecks it.
        d.press(IDC_LAUNCH_CHECK);
        d.pressEsc();
    });
    EXPECT_EQ(r.flags, REMIND_LAUNCH | REMIND_NEXT_DAY);
    EXPECT_EQ(r.text, "Text");
    choose([&](Dialog& d) {
        d.press(IDC_LAUNCH_CHECK);
        d.press(IDC_LAUNCH_OK);
    });
    // Only the launch bit goes; the repeat rule stays.
    EXPECT_EQ(r.flags, REMIND_NEXT_DAY);
    // The old text is not brought back when the launch target is dropped.
    EXPECT_EQ(r.text, "");
}

}  // namespace
}  // namespace pennant
