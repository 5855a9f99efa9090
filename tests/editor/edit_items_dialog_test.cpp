// The Edit Items and Add An Item dialogs, driven as a person would.
#include "editor/edit_items_dialog.h"

#include "editor/edit_item_data_dialog.h"
#include "editor/item_table.h"
#include "editor_fixture.h"
#include "launch/startup_list.h"
#include "shell/program.h"

namespace pennant::test {
namespace {

using Lines = std::vector<std::string>;

// Each test starts from menu 0 with four entries: 0 "Edit", 1 a separator (an empty name), 2
// "Term" and 3 "Calc". An entry added at the end therefore lands at position 4, and the positions
// used in the tests count from this set-up.
class EditItemsTest : public EditorTest {
  protected:
    EditItemsTest() {
        addMenu("~Apps", {"Edit", "", "Term", "Calc"});
        // ShowEditItems is given no menu index, so the menu to edit has to be chosen here before
        // the dialog is run.
        state.editor.currentMenu = 0;
    }
    // Runs the dialog with `actions`, then closes it with "~Done".
    void withDialog(const std::function<void(Dialog&)>& actions) {
        // The handler has to be queued before the dialog is shown, because ShowEditItems comes
        // back only after the dialog has closed. The isOpen test lets `actions` end the dialog
        // itself, with Esc or Enter, without a second close.
        driver.onNextDialog([&](Dialog& d) {
            actions(d);
            if (d.isOpen()) d.press(DID_OK);
        });
        ShowEditItems(state.menuEditing(), state.bar.windows.frame);
        // A count other than zero means that a dialog a test expected, this one or one nested in
        // it, did not come up.
        EXPECT_EQ(driver.pending(), 0u);
    }
    // Writes to the table directly, past the dialog and its limit check, so call it before
    // withDialog and keep `count` within MAX_ITEMS. With the four entries of the set-up,
    // fillTo(23) adds nineteen, at positions 4 to 22. A count at or below the present one changes
    // nothing.
    void fillTo(int count) {
        UserMenu& menu = state.settings.menus[0];
        while (menu.itemCount < count) {
            menu.items[menu.itemCount] = std::make_unique<MenuItem>();
            menu.items[menu.itemCount++]->name = "More";
        }
    }
    // Adds an item named `name` and leaves the item editor that follows with `leave`.
    void addThroughDialogs(Dialog& d, const std::string& name, USHORT leave = DID_OK) {
        // Handlers are used in the order they are queued, so the one for the name must come before
        // the one for the item editor. Both must be waiting before the button is pressed, since
        // the press runs the two dialogs to their end.
        driver.onNextDialog([name](Dialog& add) {
            EXPECT_EQ(add.title(), "Add An Item");
            add.type(ID_NEW_ITEM_NAME, name);
            add.press(DID_OK);
        });
        driver.onNextDialog([leave](Dialog& data) {
            EXPECT_EQ(data.title(), "Edit Item Data...");
            data.press(leave);
        });
        d.press(ID_ADD_ITEM);
    }
};

TEST_F(EditItemsTest, OpensWithTheNameAndTheEntriesSeparatorsAsALine) {
    withDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Edit Items...");
        EXPECT_EQ(d.text(ID_MENU_NAME), "~Apps");
        // Spelled out instead of taken from kSeparatorLine, which the other tests compare with, so
        // that a change of that constant is noticed here.
        const std::string line =
            "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
            "\u2500\u2500\u2500\u2500\u2500\u2500\u2500";
        EXPECT_EQ(d.lines(ID_ITEM_LIST), (Lines{"Edit", line, "Term", "Calc"}));
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 0);
    });
}

TEST_F(EditItemsTest, AnAddedItemIsAPmApplicationEditedStraightAway) {
    withDialog([&](Dialog& d) {
        addThroughDialogs(d, "~Browser", DID_CANCEL);
        EXPECT_EQ(d.lines(ID_ITEM_LIST).back(), "~Browser");
        // Positions count from 0, so 4 is the fifth line, just after the four of the set-up: the
        // new item is appended and takes the selection.
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 4);
    });
    // The item editor's Cancel keeps the new item as it was made.
    const MenuItem* added = state.settings.itemAt(0, 4);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, "~Browser");
    EXPECT_TRUE(added->program.empty() && added->directory.empty() && added->arguments.empty());
    EXPECT_EQ(added->flags, ITEM_PM);
}

TEST_F(EditItemsTest, ANameOfTwentyThreeCharactersIsStoredWhole) {
    // The letters a to w are 23. With "xyz" the test types 26, and the last three must be dropped
    // while the item is still made.
    const std::string name = "abcdefghijklmnopqrstuvw";
    withDialog([&](Dialog& d) { addThroughDialogs(d, name + "xyz"); });
    EXPECT_EQ(state.settings.itemAt(0, 4)->name, name);
}

TEST_F(EditItemsTest, AnEmptyNameStillMakesAnEntryThatShowsAsASeparator) {
    withDialog([&](Dialog& d) {
        addThroughDialogs(d, "");
        EXPECT_EQ(d.lines(ID_ITEM_LIST).back(), kSeparatorLine);
    });
    EXPECT_EQ(state.settings.menus[0].itemCount, 5);
    // A separator made by its own button has flags 0. This entry keeps ITEM_PM, so it only looks
    // like a separator in the list, which goes by the empty name.
    EXPECT_EQ(state.settings.itemAt(0, 4)->flags, ITEM_PM);
}

TEST_F(EditItemsTest, AddAnItemCancelledAddsNothing) {
    withDialog([&](Dialog& d) {
        // Only the name dialog gets a handler, because after Esc the item editor must not follow.
        driver.onNextDialog([](Dialog& add) {
            add.type(ID_NEW_ITEM_NAME, "Never");
            add.pressEsc();
        });
        d.press(ID_ADD_ITEM);
    });
    EXPECT_EQ(entryNames(0), (Lines{"Edit", "", "Term", "Calc"}));
}

TEST_F(EditItemsTest, TheTwentyFourthEntryCanBeAnItemButNotASeparator) {
    // The steps run from 23 entries: the separator is refused, "Last" is accepted as entry 24 at
    // position 23, and the next item is refused. The two kinds thus have limits one apart, though
    // both refusals show the same text.
    fillTo(23);
    withDialog([&](Dialog& d) {
        d.press(ID_INSERT_SEPARATOR);
        addThroughDialogs(d, "Last");
        // Pressed without queued handlers, since the refusal has to come before a name is asked
        // for.
        d.press(ID_ADD_ITEM);
    });
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, "Add A Separator");
    EXPECT_EQ(boxes.shown[1].title, "Add Item");
    for (const ShownBox& box : boxes.shown) {
        EXPECT_EQ(box.text, "Error!  Maximum number of items for this menu already defined!");
        EXPECT_EQ(box.style, MB_MOVEABLE | MB_ERROR | MB_OK);
    }
    EXPECT_EQ(state.settings.menus[0].itemCount, MAX_ITEMS);
    EXPECT_EQ(state.settings.itemAt(0, 23)->name, "Last");
}

TEST_F(EditItemsTest, ASeparatorGoesToTheTopAndIsSelected) {
    withDialog([](Dialog& d) {
        d.select(ID_ITEM_LIST, 2);
        d.press(ID_INSERT_SEPARATOR);
        EXPECT_EQ(d.lines(ID_ITEM_LIST).front(), kSeparatorLine);
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 0);
    });
    EXPECT_EQ(entryNames(0), (Lines{"", "Edit", "", "Term", "Calc"}));
    const MenuItem& separator = *state.settings.itemAt(0, 0);
    EXPECT_TRUE(separator.program.empty() && separator.directory.empty() && separator.arguments.empty());
    EXPECT_EQ(separator.flags, 0);
}

TEST_F(EditItemsTest, EditItemOnASeparatorOrAnEmptyMenuOnlyBeeps) {
    withDialog([](Dialog& d) {
        // Position 1 is the separator of the set-up. No handler is queued for an item editor,
        // because the press may only sound the alarm.
        d.select(ID_ITEM_LIST, 1);
        d.press(ID_EDIT_ITEM);
    });
    // The menu is emptied between the two dialogs, not under an open one. The count and the
    // records are cleared together, to keep the rule that positions from itemCount on hold null.
    state.settings.menus[0].itemCount = 0;
    for (auto& item : state.settings.menus[0].items) item.reset();
    withDialog([](Dialog& d) { d.press(ID_EDIT_ITEM); });
    // One alarm comes from each run: the first for the separator, the second for the empty menu.
    EXPECT_EQ(boxes.alarms, (std::vector<ULONG>{WA_WARNING, WA_WARNING}));
}

TEST_F(EditItemsTest, EnterOnAnEntryEditsItAndTheListShowsItsNewName) {
    withDialog([&](Dialog& d) {
        driver.onNextDialog([](Dialog& data) {
            EXPECT_EQ(data.text(ID_ITEM_NAME), "Term");
            data.replace(ID_ITEM_NAME, "Terminal");
            data.press(DID_OK);
        });
        d.select(ID_ITEM_LIST, 2);
        // The press of Enter runs the nested editor to its end, so the list can be read for the
        // new name directly afterwards.
        d.pressEnterIn(ID_ITEM_LIST);
        EXPECT_EQ(d.lines(ID_ITEM_LIST)[2], "Terminal");
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 2);
    });
    EXPECT_EQ(state.settings.itemAt(0, 2)->name, "Terminal");
}

TEST_F(EditItemsTest, RemovingSelectsTheFollowingEntryOrForTheLastThePrevious) {
    withDialog([&](Dialog& d) {
        // Starting from Edit, separator, Term, Calc: removing 3 leaves no follower, so 2 is
        // selected. Removing 0 brings the separator up to 0, and the selection stays there. The
        // third removal is answered No and leaves the separator and Term.
        d.select(ID_ITEM_LIST, 3);
        // The answer must be waiting before the press, because the confirmation box is shown and
        // answered during it.
        boxes.answerNext(MBID_YES);
        d.press(ID_REMOVE_ITEM);
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 2);
        d.select(ID_ITEM_LIST, 0);
        boxes.answerNext(MBID_YES);
        d.press(ID_REMOVE_ITEM);
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 0);
        boxes.answerNext(MBID_NO);
        d.press(ID_REMOVE_ITEM);
        EXPECT_EQ(d.lines(ID_ITEM_LIST), (Lines{kSeparatorLine, "Term"}));
    });
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text,
              "If you remove this item, there will be no way to recover it.  Are you sure you want to remove this "
              "item?");
    EXPECT_EQ(boxes.shown[0].title, "Remove Item");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_WARNING | MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(entryNames(0), (Lines{"", "Term"}));
    // Removal has to close the gap and leave null behind: two entries remain, so positions 2 and
    // up must own no record.
    for (int k = 2; k < MAX_ITEMS; ++k) EXPECT_EQ(state.settings.menus[0].items[k], nullptr) << k;
}

TEST_F(EditItemsTest, MovingCarriesTheRecordAndTheEndsOnlyBeep) {
    // Kept to compare addresses later: a move must hand over the record itself, not copy its
    // fields into another one.
    const MenuItem* term = state.settings.itemAt(0, 2);
    withDialog([](Dialog& d) {
        d.press(ID_MOVE_ITEM_UP);
        d.select(ID_ITEM_LIST, 3);
        d.press(ID_MOVE_ITEM_DOWN);
        d.select(ID_ITEM_LIST, 2);
        d.press(ID_MOVE_ITEM_DOWN);
        EXPECT_EQ(d.lines(ID_ITEM_LIST), (Lines{"Edit", kSeparatorLine, "Calc", "Term"}));
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 3);
        d.select(ID_ITEM_LIST, 1);
        d.press(ID_MOVE_ITEM_UP);
        EXPECT_EQ(d.lines(ID_ITEM_LIST), (Lines{kSeparatorLine, "Edit", "Calc", "Term"}));
        EXPECT_EQ(d.selectedLine(ID_ITEM_LIST), 0);
    });
    EXPECT_EQ(boxes.alarms, (std::vector<ULONG>{WA_WARNING, WA_WARNING}));
    EXPECT_EQ(state.settings.itemAt(0, 3), term);
    EXPECT_EQ(state.settings.itemAt(0, 3)->program, "/usr/bin/Term");
    // The pull-down is built from the table as it opens, so the new order must show there too, not
    // just in the dialog's list.
    EXPECT_EQ(openedSlot(0), (Lines{"", "Edit", "Calc", "Term"}));
}

TEST_F(EditItemsTest, DoneStoresTheNameAndTitlesTheSlotButEscLeavesIt) {
    withDialog([](Dialog& d) {
        d.replace(ID_MENU_NAME, "Never");
        d.pressEsc();
    });
    EXPECT_EQ(state.settings.menus[0].name, "~Apps");
    EXPECT_EQ(slotTitle(0), "~Apps");
    withDialog([](Dialog& d) {
        d.replace(ID_MENU_NAME, "~Programs");
        // Enter in the name field closes the dialog as Done does, so withDialog finds it closed
        // and presses nothing more.
        d.pressEnterIn(ID_MENU_NAME);
    });
    EXPECT_EQ(state.settings.menus[0].name, "~Programs");
    EXPECT_EQ(slotTitle(0), "~Programs");
}

TEST_F(EditItemsTest, TheHookHearsForceOnTopOffOnlyWhileTheItemEditorIsOpen) {
    // Both settings are tried, because with one alone a fixed value sent on closing could pass for
    // the restored setting.
    for (const int forceOnTop : {1, 0}) {
        state.settings.options.forceOnTop = forceOnTop;
        // The recorded calls pile up over the loop, so they are cleared to let the indexes 0 and 1
        // mean this round's calls.
        hook.calls.clear();
        withDialog([&](Dialog& d) {
            driver.onNextDialog([&](Dialog& data) {
                ASSERT_EQ(hook.calls.size(), 1u);
                EXPECT_EQ(hook.calls[0].forceOnTop, 0);
                data.press(DID_OK);
            });
            d.press(ID_EDIT_ITEM);
        });
        // The second call comes after the item editor has closed and carries the stored options
        // again, including the trigger.
        ASSERT_EQ(hook.calls.size(), 2u);
        EXPECT_EQ(hook.calls[1].forceOnTop, forceOnTop);
        EXPECT_EQ(hook.calls[1].popupTrigger, state.settings.options.popupTrigger);
    }
}

// Launch reminders that fall due at a minute tick while the dialog is open
// (the tick comes through the dialog's loop) take what stands at their
// position then: a removed item's place is launched no more, and the entry
// that moved up is.
TEST_F(EditItemsTest, ALaunchWhileTheDialogIsOpenFindsWhatStandsThereNow) {
    localTime.set(2026, 12, 20, 9, 30);
    // Term is removed from position 2, so Calc moves from 3 to 2. The reminder for 3 then finds
    // nothing and the one for 2 starts Calc, which gives exactly one session.
    for (const int itemIndex : {3, 2}) {
        auto reminder = std::make_unique<Reminder>();
        // The reminder counts years from 1900, and months and days from 0: 126, 11 and 19 stand
        // for 20 December 2026, the clock's date above.
        reminder->year = 126;
        reminder->month = 11;
        reminder->day = 19;
        reminder->hour = 9;
        reminder->minute = 30;
        reminder->flags = REMIND_LAUNCH;
        reminder->menuIndex = 0;
        reminder->itemIndex = std::uint8_t(itemIndex);
        state.settings.reminders.entries[state.settings.reminders.count++] = std::move(reminder);
    }
    withDialog([&](Dialog& d) {
        d.select(ID_ITEM_LIST, 2);
        boxes.answerNext(MBID_YES);
        d.press(ID_REMOVE_ITEM);
        // Posted, not sent, so that the tick waits in the queue until the open dialog's own loop
        // fetches it during the wait.
        WinPostMsg(state.bar.windows.client, WM_TIMER, MPFROMSHORT(1), 0);
        d.wait(50);
    });
    // Both reminders are used up, also the one whose position was empty.
    EXPECT_EQ(state.settings.reminders.count, 0);
    ASSERT_EQ(sessions.started.size(), 1u);
    EXPECT_EQ(sessions.started[0].PgmName, std::optional<std::string>("/usr/bin/Calc"));

    // The startup list names positions too: the gone one launches nothing.
    state.settings.options.launchStartupList = 1;
    // Menu 0, item 3: after the removal three entries remain, at 0 to 2, so this position is one
    // past the end.
    state.settings.startupList[0] = {0, 3};
    state.settings.startupCount = 1;
    RunStartupList(state.settings, state.launch, state.bar.windows.frame);
    EXPECT_EQ(sessions.started.size(), 1u);
}

}  // namespace
}  // namespace pennant::test
