// The Edit Pennant Menus and Add A Menu dialogs, driven as a person would,
// over a bar whose slots follow every change at once.
#include "editor/edit_menus_dialog.h"

#include "editor/edit_items_dialog.h"
#include "editor_fixture.h"
#include "launch/launch_item.h"

namespace pennant::test {
namespace {

using Lines = std::vector<std::string>;
// The buttons that need a selected menu. Add is left out, since it must stay enabled when the list
// is empty.
constexpr USHORT kMenuButtons[] = {ID_EDIT_MENU, ID_REMOVE_MENU, ID_MOVE_MENU_LEFT, ID_MOVE_MENU_RIGHT};

// No menu exists when a test starts, so each test adds the ones it needs before opening the
// dialog, or through it.
class EditMenusTest : public EditorTest {
  protected:
    // Runs the dialog with `actions`, then closes it with "~Done".
    void withDialog(const std::function<void(Dialog&)>& actions) {
        // Queued first because ShowEditMenus returns only when the dialog has closed. A test's
        // `actions` may close it themselves, and then nothing is pressed here.
        driver.onNextDialog([&](Dialog& d) {
            actions(d);
            if (d.isOpen()) d.press(DID_OK);
        });
        ShowEditMenus(state.menuEditing());
        EXPECT_EQ(driver.pending(), 0u);
    }
    void addThroughDialog(Dialog& d, const std::string& name) {
        // A single handler is enough: unlike a new item, a new menu is not followed by an editor
        // of its contents.
        driver.onNextDialog([name](Dialog& add) {
            EXPECT_EQ(add.title(), "Add A Menu");
            add.type(ID_NEW_MENU_NAME, name);
            add.press(DID_OK);
        });
        d.press(ID_ADD_MENU);
    }
    // Acts on the line selected at the time, which is the first one if the test has chosen none.
    // The answer is queued before the press, as the confirmation box appears during it.
    void removeSelected(Dialog& d, ULONG answer = MBID_YES) {
        boxes.answerNext(answer);
        d.press(ID_REMOVE_MENU);
    }
    void fiveMenus() {
        // Each menu holds an item named after it and a separator, for example "C1" and "" in "C",
        // so a test can tell whose entries ended up at a position.
        for (const char* name : {"A", "B", "C", "D", "E"}) addMenu(name, {std::string(name) + "1", ""});
    }
};

TEST_F(EditMenusTest, OpensEmptyWithItsButtonsGreyedAndAddingEnablesThem) {
    withDialog([&](Dialog& d) {
        EXPECT_EQ(d.title(), "Edit Pennant Menus...");
        EXPECT_TRUE(d.lines(ID_MENU_LIST).empty());
        // The id is printed on failure, since the loop would otherwise not show which button was
        // wrong.
        for (USHORT id : kMenuButtons) EXPECT_FALSE(d.enabled(id)) << id;
        EXPECT_TRUE(d.enabled(ID_ADD_MENU));

        addThroughDialog(d, "~Apps");
        EXPECT_EQ(d.lines(ID_MENU_LIST), Lines{"~Apps"});
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 0);
        // Adding selects the new menu, and with a selection the four buttons have something to act
        // on.
        for (USHORT id : kMenuButtons) EXPECT_TRUE(d.enabled(id)) << id;
    });
    EXPECT_EQ(menuNames(), Lines{"~Apps"});
    EXPECT_EQ(state.settings.menus[0].itemCount, 0);
    EXPECT_TRUE(slotInUse(0));
    EXPECT_EQ(slotTitle(0), "~Apps");
    // Only the slot of the new menu may come into use; the next one stays blank.
    EXPECT_FALSE(slotInUse(1));
}

TEST_F(EditMenusTest, OpensWithTheFirstMenuSelected) {
    addMenu("~Apps");
    addMenu("~Tools");
    withDialog([&](Dialog& d) {
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"~Apps", "~Tools"}));
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 0);
    });
}

TEST_F(EditMenusTest, AnEighthMenuIsRefused) {
    // Fills every position, so that the next Add meets the limit.
    for (int k = 0; k < MAX_MENUS; ++k) addMenu("M" + std::to_string(k));
    // No handler is queued for the name dialog, because the error box must come in its place.
    withDialog([&](Dialog& d) { d.press(ID_ADD_MENU); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Error!  Maximum number of user-menus already defined!");
    EXPECT_EQ(boxes.shown[0].title, "Add A Menu");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_ERROR | MB_OK);
    EXPECT_EQ(state.settings.menuCount, MAX_MENUS);
}

TEST_F(EditMenusTest, AddThenCancelChangesNothingAndSelectsTheMenuAgain) {
    addMenu("~Apps");
    addMenu("~Tools");
    withDialog([&](Dialog& d) {
        d.select(ID_MENU_LIST, 1);
        driver.onNextDialog([](Dialog& add) {
            add.type(ID_NEW_MENU_NAME, "Never");
            add.press(DID_CANCEL);
        });
        d.press(ID_ADD_MENU);
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 1);
    });
    EXPECT_EQ(menuNames(), (Lines{"~Apps", "~Tools"}));
    EXPECT_FALSE(slotInUse(2));
}

TEST_F(EditMenusTest, AnEmptyNameMakesAMenuWithAnEmptyTitle) {
    addMenu("~Apps");
    withDialog([&](Dialog& d) { addThroughDialog(d, ""); });
    EXPECT_EQ(menuNames(), (Lines{"~Apps", ""}));
    EXPECT_TRUE(slotInUse(1));
    EXPECT_EQ(slotTitle(1), "");
}

// A title holds 19 letters, however many bytes each takes.
TEST_F(EditMenusTest, ANameIsLimitedToWhatItsFieldHolds) {
    // Eighteen accented letters and one Cyrillic letter make 19 letters, which take 38 bytes in
    // UTF-8. The "xyz" after them must be dropped. A limit counted in bytes would cut the name
    // much earlier.
    std::string accented;
    for (int i = 0; i < 18; ++i) accented += "\u00e9";
    withDialog([&](Dialog& d) { addThroughDialog(d, accented + "\u0436xyz"); });
    EXPECT_EQ(menuNames(), Lines{accented + "\u0436"});
}

TEST_F(EditMenusTest, RemovingTheSecondOfFiveMovesTheLaterMenusForward) {
    fiveMenus();
    // The address of the record "C1", taken while "C" is still at position 2, to be found again at
    // position 1.
    const MenuItem* third = state.settings.itemAt(2, 0);
    withDialog([&](Dialog& d) {
        d.select(ID_MENU_LIST, 1);
        removeSelected(d);
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"A", "C", "D", "E"}));
        // The selection keeps its index, so after "B" is gone it rests on "C", the menu that
        // followed.
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 1);
    });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "If you remove this menu, there will be no way to recover it.  Are you sure you want to remove this "
              "menu?");
    EXPECT_EQ(boxes.shown[0].title, "Remove Menu");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_WARNING | MB_YESNO | MB_DEFBUTTON2);

    EXPECT_EQ(menuNames(), (Lines{"A", "C", "D", "E"}));
    EXPECT_EQ(state.settings.itemAt(1, 0), third);  // the record itself moved
    // "E" went from position 4 to 3 and took its entries along, the separator included.
    EXPECT_EQ(entryNames(3), (Lines{"E1", ""}));
    // The bar must agree with the table at each remaining position, since the slots stay in place
    // and only their contents move forward.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(slotTitle(k), menuNames()[k]);
    EXPECT_EQ(openedSlot(1), (Lines{"C1", ""}));
    EXPECT_FALSE(slotInUse(4));
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, 4, 0);  // a position no menu holds any more
    EXPECT_TRUE(sessions.started.empty());
    // The given-up position 4 and the unused ones behind it must all be blank: no title, no count,
    // no name and no record left from the shift.
    for (int k = 4; k < MAX_MENUS; ++k) {
        EXPECT_EQ(slotTitle(k), "") << k;
        EXPECT_EQ(state.settings.menus[k].itemCount, 0) << k;
        EXPECT_TRUE(state.settings.menus[k].name.empty()) << k;
        for (const auto& item : state.settings.menus[k].items) EXPECT_EQ(item, nullptr);
    }
}

TEST_F(EditMenusTest, RemovingTheLastSelectsTheOneBefore) {
    fiveMenus();
    withDialog([&](Dialog& d) {
        d.select(ID_MENU_LIST, 4);
        removeSelected(d);
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 3);
    });
    EXPECT_EQ(state.settings.menuCount, 4);
    EXPECT_FALSE(slotInUse(4));
}

TEST_F(EditMenusTest, RemovingTheOnlyMenuLeavesNoneAndGreysTheButtons) {
    addMenu("~Apps", {"Edit"});
    withDialog([&](Dialog& d) {
        // The only menu is selected on opening, so it can be removed without a select.
        removeSelected(d);
        EXPECT_TRUE(d.lines(ID_MENU_LIST).empty());
        for (USHORT id : kMenuButtons) EXPECT_FALSE(d.enabled(id)) << id;
    });
    EXPECT_EQ(state.settings.menuCount, 0);
    EXPECT_FALSE(slotInUse(0));
    EXPECT_EQ(slotTitle(0), "");
}

TEST_F(EditMenusTest, RemovalAnsweredNoKeepsTheMenu) {
    addMenu("~Apps", {"Edit"});
    withDialog([&](Dialog& d) { removeSelected(d, MBID_NO); });
    EXPECT_EQ(menuNames(), Lines{"~Apps"});
    EXPECT_TRUE(slotInUse(0));
}

TEST_F(EditMenusTest, AMenuAddedAfterARemovalGetsTheGivenUpSlotWithItsOwnSubmenu) {
    addMenu("A", {"A1"});
    addMenu("B", {"B1"});
    // Noted before the removal, to show afterwards that slot 1 gets this same submenu window back
    // and does not share the one of slot 0.
    const HWND secondSubmenu = state.bar.slotDefinitions[1].hwndSubMenu;
    withDialog([&](Dialog& d) {
        // Removes "A", the line selected on opening. "B" moves to slot 0 and slot 1 falls free,
        // which is where "New" then goes.
        removeSelected(d);
        addThroughDialog(d, "New");
    });
    EXPECT_EQ(menuNames(), (Lines{"B", "New"}));
    EXPECT_TRUE(slotInUse(1));
    EXPECT_EQ(WinQueryMenuItem(state.bar.windows.menu, MenuCommandId(1), 1)->hwndSubMenu, secondSubmenu);
    EXPECT_EQ(state.settings.menus[1].itemCount, 0);
    // Slot 1 showed the entries of "B" before. Opened now, it must be empty, as the new menu has
    // no entries.
    EXPECT_TRUE(openedSlot(1).empty());
    EXPECT_EQ(openedSlot(0), Lines{"B1"});
}

TEST_F(EditMenusTest, MovingCarriesTheItemsAndTheEndsOnlyBeep) {
    addMenu("A", {"A1"});
    addMenu("B", {"B1", "B2"});
    addMenu("C");
    withDialog([&](Dialog& d) {
        d.press(ID_MOVE_MENU_LEFT);
        d.select(ID_MENU_LIST, 2);
        d.press(ID_MOVE_MENU_RIGHT);
        EXPECT_EQ(boxes.alarms, (std::vector<ULONG>{WA_WARNING, WA_WARNING}));
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"A", "B", "C"}));

        d.select(ID_MENU_LIST, 0);
        // Moving "A" right gives B, A, C with the selection on 1. Moving "C" left from 2 gives B,
        // C, A, again with 1 selected: the selection goes with the moved menu.
        d.press(ID_MOVE_MENU_RIGHT);
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"B", "A", "C"}));
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 1);
        d.select(ID_MENU_LIST, 2);
        d.press(ID_MOVE_MENU_LEFT);
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"B", "C", "A"}));
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 1);
    });
    EXPECT_EQ(menuNames(), (Lines{"B", "C", "A"}));
    EXPECT_EQ(slotTitle(0), "B");
    EXPECT_EQ(slotTitle(2), "A");
    // The entries must travel with their titles: slot 0 now opens with those of "B", and slot 2
    // with those of "A".
    EXPECT_EQ(openedSlot(0), (Lines{"B1", "B2"}));
    EXPECT_EQ(openedSlot(2), Lines{"A1"});
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(slotInUse(k)) << k;
}

TEST_F(EditMenusTest, EditMenuOpensTheSelectedMenuAndShowsItsNewName) {
    addMenu("A");
    addMenu("B");
    withDialog([&](Dialog& d) {
        driver.onNextDialog([](Dialog& items) {
            EXPECT_EQ(items.text(ID_MENU_NAME), "B");
            items.replace(ID_MENU_NAME, "~Bee");
            items.press(DID_OK);
        });
        // A double click and, further down, Enter in the list both stand for the Edit button. The
        // name seen in the nested dialog proves which menu was opened.
        d.doubleClick(ID_MENU_LIST, 1);
        EXPECT_EQ(d.lines(ID_MENU_LIST), (Lines{"A", "~Bee"}));
        EXPECT_EQ(d.selectedLine(ID_MENU_LIST), 1);

        driver.onNextDialog([](Dialog& items) {
            EXPECT_EQ(items.text(ID_MENU_NAME), "A");
            items.pressEsc();
        });
        d.select(ID_MENU_LIST, 0);
        d.pressEnterIn(ID_MENU_LIST);
    });
    // Opening the item dialog sets the current menu, and leaving it by Esc does not set it back:
    // the last one opened was "A", at 0.
    EXPECT_EQ(state.editor.currentMenu, 0);
    EXPECT_EQ(slotTitle(1), "~Bee");
}

// The button is greyed then; Enter in the empty list still asks for it.
TEST_F(EditMenusTest, EditMenuWithoutMenusSoundsTheErrorAlarm) {
    withDialog([&](Dialog& d) { d.pressEnterIn(ID_MENU_LIST); });
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_ERROR});
}

// The pop-up menu's "~Edit Pennant Menus..." while the editor is open opens
// no second one over the same table.
TEST_F(EditMenusTest, ASecondEditorIsRefusedWhileOneIsOpen) {
    addMenu("A");
    withDialog([&](Dialog& d) {
        // Posted so that the open dialog's own loop delivers the command during the wait. No
        // handler is queued, since a second editor must not appear.
        WinPostMsg(state.bar.windows.client, WM_COMMAND, MPFROMSHORT(12), MPFROM2SHORT(CMDSRC_MENU, 0));
        d.wait(50);
        EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_WARNING});
    });
    driver.onNextDialog([](Dialog& d) { d.pressEsc(); });
    ShowEditMenus(state.menuEditing());  // and once closed, it opens again
    EXPECT_EQ(driver.pending(), 0u);
}

TEST_F(EditMenusTest, EscCloses) {
    addMenu("A");
    // Nothing presses Done here, so ShowEditMenus can return only if Esc itself ends the dialog.
    driver.onNextDialog([](Dialog& d) { d.pressEsc(); });
    ShowEditMenus(state.menuEditing());
    EXPECT_EQ(driver.pending(), 0u);
}

}  // namespace
}  // namespace pennant::test
