// The Startup List dialog (dialog 13), real and offscreen, driven as a
// person would.
#include "launch/startup_list_dialog.h"

#include "qt_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;
using Lines = std::vector<std::string>;

class StartupListDialogTest : public test::QtDialogFixture {
  protected:
    StartupListDialogTest() {
        addItem(0, "Edit");
        addItem(0, "");  // a separator, never listed
        addItem(0, "Term");
        addItem(1, "Edit");
        addItem(1, "Calc");
        state.settings.menus[0].name = "~Apps";
        state.settings.menus[1].name = "~Tools";
    }

    // Replaces the whole list. The caller must pass no more entries than startupList holds; the
    // tests here go up to ten.
    void setEntries(std::initializer_list<StartupEntry> entries) {
        state.settings.startupCount = 0;
        for (const StartupEntry& e : entries) state.settings.startupList[state.settings.startupCount++] = e;
    }
    std::vector<std::pair<int, int>> entries() const {
        std::vector<std::pair<int, int>> list;
        // Only the first startupCount slots count; what lies past them is left over and is not
        // read.
        for (int p = 0; p < state.settings.startupCount; ++p)
            list.emplace_back(state.settings.startupList[p].menuIndex, state.settings.startupList[p].itemIndex);
        return list;
    }
    // Runs the dialog with `actions`, then closes it with "~Done".
    void withDialog(const std::function<void(Dialog&)>& actions) {
        driver.onNextDialog([&](Dialog& d) {
            actions(d);
            // The actions may have closed the dialog themselves, with Done or Esc, and then there
            // is nothing left to press.
            if (d.isOpen()) d.press(DID_OK);
        });
        ShowStartupList(state.settings, state.bar.windows.frame);
        // Had the dialog not opened, the expectations inside the actions would never have run and
        // the test would pass without checking them.
        EXPECT_EQ(driver.pending(), 0u);
    }
    void expectAddBox(const std::string& text) {
        // Stops this helper before it indexes an empty list; the calling test itself goes on.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].title, "Add a start up item");
        EXPECT_EQ(boxes.shown[0].owner, state.bar.windows.frame);
        EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ERROR | MB_MOVEABLE);
    }
};

TEST_F(StartupListDialogTest, OpensWithTheMenusTheListAndTheBox) {
    state.settings.options.launchStartupList = 1;
    setEntries({{1, 1}, {0, 1}, {5, 0}, {0, 9}});  // a separator, a gone menu, a gone item
    withDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Startup List...");
        EXPECT_EQ(d.lines(ID_STARTUP_AVAILABLE),
                  (Lines{"~Apps", "  - Edit", "  - Term", "~Tools", "  - Edit", "  - Calc"}));
        // Entry {1, 1} is Calc. The three that lead to no item keep a line each, so line numbers
        // still match positions in startupList.
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Calc", kMissingItemLine, kMissingItemLine, kMissingItemLine}));
        EXPECT_TRUE(d.checked(ID_STARTUP_LAUNCH));
    });
}

TEST_F(StartupListDialogTest, AddAppendsEveryItemOfTheSameNameInMenuOrder) {
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_AVAILABLE, 4);  // the second "Edit"
        d.press(ID_STARTUP_ADD);
        d.select(ID_STARTUP_AVAILABLE, 2);
        d.press(ID_STARTUP_ADD);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Edit", "Edit", "Term"}));
    });
    // The line selected was the Edit at {1, 0}, yet {0, 0} comes first: the add goes by name
    // through the menus from the first one.
    EXPECT_EQ(entries(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 2}}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupListDialogTest, AddOnAMenuLineSaysSo) {
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_AVAILABLE, 3);
        d.press(ID_STARTUP_ADD);
    });
    expectAddBox("You need to select an item -- not a menu!");
    EXPECT_EQ(state.settings.startupCount, 0);
}

// "~NetCalc" after its first four characters reads "Calc", an item's name.
TEST_F(StartupListDialogTest, AddOnAMenuLineNeverTakesAnItemOfTheSameTail) {
    // Item lines begin with four characters, "  - ". Cutting four off this menu line without
    // checking what it is would match Calc and add {1, 1}.
    state.settings.menus[1].name = "~NetCalc";
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_AVAILABLE, 3);
        d.press(ID_STARTUP_ADD);
    });
    expectAddBox("You need to select an item -- not a menu!");
    EXPECT_EQ(state.settings.startupCount, 0);
}

TEST_F(StartupListDialogTest, AddWithNothingSelectedSaysSo) {
    withDialog([](Dialog& d) { d.press(ID_STARTUP_ADD); });
    expectAddBox("You must first select an item to add!");
}

TEST_F(StartupListDialogTest, FullListTakesNothingMore) {
    // The same entry may stand in the list more than once, so ten copies are enough to fill it.
    setEntries({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_AVAILABLE, 2);
        d.press(ID_STARTUP_ADD);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT).size(), 10u);
    });
    expectAddBox("No room to add an additional task!");
    EXPECT_EQ(state.settings.startupCount, 10);
}

TEST_F(StartupListDialogTest, NameMatchingStopsAtTenEntries) {
    // Nine entries leave one free slot. Edit matches {0, 0} and {1, 0}; the first becomes the
    // tenth entry and the second is dropped without a box, as there was room when the add began.
    setEntries({{0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2}});
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_AVAILABLE, 1);  // "Edit": two items, room for one
        d.press(ID_STARTUP_ADD);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT).size(), 10u);
    });
    EXPECT_EQ(state.settings.startupCount, 10);
    EXPECT_EQ(entries().back(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupListDialogTest, RemoveSelectsTheSameLineOrTheNewLast) {
    setEntries({{0, 0}, {0, 2}, {1, 1}});
    withDialog([](Dialog& d) {
        d.press(ID_STARTUP_REMOVE);  // nothing selected: nothing happens
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT).size(), 3u);
        d.select(ID_STARTUP_CURRENT, 2);
        d.press(ID_STARTUP_REMOVE);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Edit", "Term"}));
        EXPECT_EQ(d.selectedLine(ID_STARTUP_CURRENT), 1);
        d.select(ID_STARTUP_CURRENT, 0);
        d.press(ID_STARTUP_REMOVE);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Term"}));
        EXPECT_EQ(d.selectedLine(ID_STARTUP_CURRENT), 0);
        d.press(ID_STARTUP_REMOVE);
        EXPECT_TRUE(d.lines(ID_STARTUP_CURRENT).empty());
        EXPECT_EQ(d.selectedLine(ID_STARTUP_CURRENT), -1);
    });
    EXPECT_EQ(state.settings.startupCount, 0);
}

TEST_F(StartupListDialogTest, ClearAllEmptiesTheListWithoutAsking) {
    setEntries({{0, 0}, {0, 2}});
    withDialog([](Dialog& d) {
        d.press(ID_STARTUP_CLEAR);
        EXPECT_TRUE(d.lines(ID_STARTUP_CURRENT).empty());
    });
    EXPECT_EQ(state.settings.startupCount, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartupListDialogTest, MoveUpAndDownStopAtTheEnds) {
    setEntries({{0, 0}, {0, 2}, {1, 1}});
    withDialog([](Dialog& d) {
        d.select(ID_STARTUP_CURRENT, 0);
        d.press(ID_STARTUP_UP);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Edit", "Term", "Calc"}));
        d.select(ID_STARTUP_CURRENT, 2);
        d.press(ID_STARTUP_DOWN);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Edit", "Term", "Calc"}));
        d.press(ID_STARTUP_UP);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Edit", "Calc", "Term"}));
        EXPECT_EQ(d.selectedLine(ID_STARTUP_CURRENT), 1);
        d.select(ID_STARTUP_CURRENT, 0);
        d.press(ID_STARTUP_DOWN);
        EXPECT_EQ(d.lines(ID_STARTUP_CURRENT), (Lines{"Calc", "Edit", "Term"}));
        EXPECT_EQ(d.selectedLine(ID_STARTUP_CURRENT), 1);
    });
    // The stored entries move along with the lines: Calc is {1, 1}, Edit {0, 0} and Term {0, 2}.
    EXPECT_EQ(entries(), (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {0, 2}}));
}

TEST_F(StartupListDialogTest, DoneStoresTheClearedBoxAndKeepsTheEntries) {
    state.settings.options.launchStartupList = 1;
    setEntries({{0, 0}});
    withDialog([](Dialog& d) {
        // A press toggles the box, here from checked to cleared.
        d.press(ID_STARTUP_LAUNCH);
        EXPECT_FALSE(d.checked(ID_STARTUP_LAUNCH));
        d.press(DID_OK);
    });
    EXPECT_EQ(state.settings.options.launchStartupList, 0);
    EXPECT_EQ(state.settings.startupCount, 1);
}

TEST_F(StartupListDialogTest, EscLeavesTheBoxUnstoredButKeepsListChanges) {
    state.settings.options.launchStartupList = 0;
    withDialog([](Dialog& d) {
        d.press(ID_STARTUP_LAUNCH);
        d.select(ID_STARTUP_AVAILABLE, 2);
        d.press(ID_STARTUP_ADD);
        d.pressEsc();
    });
    // The box is stored only by Done, so its tick is lost here. The added Term went into the
    // settings while the dialog was open, and Esc does not take it back.
    EXPECT_EQ(state.settings.options.launchStartupList, 0);
    EXPECT_EQ(state.settings.startupCount, 1);
}

}  // namespace
}  // namespace pennant
