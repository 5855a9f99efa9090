// The bar's pull-downs as they open, and the pop-up menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "bar_fixture.h"
#include "shell/program.h"

namespace pennant::test {
namespace {

class BarMenus : public BarTest {};

// The third argument, 1, makes the query look into submenus as well, so it also works with the
// menu that holds a pull-down.
bool Checked(HWND menu, USHORT id) { return WinQueryMenuItemAttr(menu, id, 1, MIA_CHECKED) != 0; }
bool Disabled(HWND menu, USHORT id) { return WinQueryMenuItemAttr(menu, id, 1, MIA_DISABLED) != 0; }

struct PlacementCase {
    int barAtTop;
    // The text offers the other place: a bar at the top shows "~Move to Bottom".
    const char* moveText;
    bool resizeDisabled;
};
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << (c.barAtTop ? "top" : "bottom"); }

class PennantPulldown : public BarTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PennantPulldown, ShowsTheOptionsAndThePlace) {
    startBar();
    // A reference into the running bar's state. The test changes the options behind the menu's
    // back and relies on the next opening to pick them up.
    BarOptions& options = state->settings.options;
    options.barAtTop = GetParam().barAtTop;
    options.launchStartupList = 1;
    options.bitmapEnabled = 0;
    options.fullMenuTitles = 0;
    // 0x10000 has a 0 in its low 16 bits, so item 18 must come up without a check mark although
    // the value is not zero.
    options.confirmOnClose = 0x10000;  // only the low 16 bits count
    options.resizeDesktopOnBoot = 1;
    options.forceOnTop = 0;

    const HWND pulldown = openPulldown(10);
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 13), GetParam().moveText);
    EXPECT_TRUE(Checked(pulldown, 22));
    EXPECT_FALSE(Checked(pulldown, 21));
    // This mark is the reverse of its option: item 19 stands for the alternate titles and is
    // checked when fullMenuTitles is 0.
    EXPECT_TRUE(Checked(pulldown, 19));
    EXPECT_FALSE(Checked(pulldown, 18));
    EXPECT_TRUE(Checked(pulldown, 23));
    EXPECT_FALSE(Checked(pulldown, 24));
    EXPECT_EQ(Disabled(pulldown, 23), GetParam().resizeDisabled);

    // Options change between openings; each opening shows them as they are.
    options.fullMenuTitles = 1;
    options.forceOnTop = 1;
    // The handle from the first opening stays good, because the same pull-down is brought up to
    // date in place.
    openPulldown(10);
    EXPECT_FALSE(Checked(pulldown, 19));
    EXPECT_TRUE(Checked(pulldown, 24));
}

// Without a name generator the two cases are numbered, and PrintTo() adds the readable "top" or
// "bottom".
INSTANTIATE_TEST_SUITE_P(TopAndBottom, PennantPulldown,
                         ::testing::Values(PlacementCase{1, "~Move to Bottom", false},
                                           PlacementCase{0, "~Move to Top", true}));

TEST_F(BarMenus, UserMenuIsRebuiltFromItsItemsWithSeparators) {
    writeConfiguration([](Program& s) { AddMenu(s, "~Apps", {"~Editor", "", "~Shell"}); });
    startBar();

    const HWND pulldown = openPulldown(100);
    // Ids follow the position, starting one above the menu's own 100. A separator uses up an id
    // too, which makes "~Shell" 103 and not 102.
    EXPECT_EQ(itemIds(pulldown), (std::vector<USHORT>{101, 102, 103}));
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 101), "~Editor");
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 103), "~Shell");
    EXPECT_TRUE(WinQueryMenuItem(pulldown, 102, 0)->afStyle & MIS_SEPARATOR);
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 101, 0)->afStyle & MIS_SEPARATOR);

    // The items themselves stay where they are; the count alone decides how many the next opening
    // shows.
    state->settings.menus[0].itemCount = 0;
    openPulldown(100);
    EXPECT_TRUE(itemIds(pulldown).empty());
}

// Qt menus hide separators that lead, trail or follow another; the user's
// menu shows every separator it was given.
TEST_F(BarMenus, UserMenuShowsEverySeparatorWhereverItStands) {
    // Covers each place where Qt would drop a separator: in front, at the end and right after
    // another one.
    writeConfiguration([](Program& s) { AddMenu(s, "~Apps", {"", "~Editor", "", "", "~Shell", ""}); });
    startBar();

    const HWND pulldown = openPulldown(100);
    auto* menu = qobject_cast<QMenu*>(qt->windows.widgetOf(pulldown));
    ASSERT_NE(menu, nullptr);
    // The menu has to be up for Qt to lay out its lines and give them their real geometry.
    menu->popup(QPoint(0, 20));
    QCoreApplication::processEvents();
    std::vector<int> tops;
    for (QAction* action : menu->actions()) {
        const QRect line = menu->actionGeometry(action);
        // A separator that Qt hides takes no room, so its line would have a height of 0.
        EXPECT_GT(line.height(), 0) << action->text().toStdString() << " at " << tops.size();
        tops.push_back(line.top());
    }
    EXPECT_EQ(tops.size(), 6u);
    // Sorted and without equal neighbours means strictly increasing, so each line stands below the
    // one before it.
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()) && std::adjacent_find(tops.begin(), tops.end()) == tops.end());
    menu->hide();
}

TEST_F(BarMenus, AlternateTitlesChangeTheBarButNotThePopup) {
    startBar();
    const HWND bar = state->bar.windows.menu;
    // Command 19 flips the option and renames the items of the bar at once, without waiting for an
    // opening.
    command(19);
    EXPECT_EQ(state->settings.options.fullMenuTitles, 0);
    EXPECT_EQ(WinQueryMenuItemText(bar, 10), "\u2666");
    EXPECT_EQ(WinQueryMenuItemText(bar, 30), "~Tasks");

    // 9999 asks for the pop-up menu. It is built while the alternate titles are on, which shows
    // that it keeps the full ones.
    command(9999);
    ASSERT_NE(state->shell.popupMenu, NULLHANDLE);
    EXPECT_EQ(WinQueryMenuItemText(state->shell.popupMenu, 10), "~Pennant");
    EXPECT_EQ(WinQueryMenuItemText(state->shell.popupMenu, 30), "~Task List");

    command(19);
    EXPECT_EQ(state->settings.options.fullMenuTitles, 1);
    EXPECT_EQ(WinQueryMenuItemText(bar, 10), "~Pennant");
    EXPECT_EQ(WinQueryMenuItemText(bar, 30), "~Task List");
}

TEST_F(BarMenus, PopupShowsTheUserMenusInUseAndTheClock) {
    writeConfiguration([](Program& s) {
        AddMenu(s, "~Apps", {"~Editor"});
        AddMenu(s, "~Games", {});
    });
    startBar();

    command(9999);
    const HWND first = state->shell.popupMenu;
    EXPECT_EQ(WinQueryMenuItemText(first, 100), "~Apps");
    EXPECT_EQ(WinQueryMenuItemText(first, 200), "~Games");
    // The configuration fills two slots, 100 and 200; the entries for the unused ones must be gone
    // and not merely empty.
    for (USHORT slot = 300; slot <= 700; slot += 100) EXPECT_FALSE(WinQueryMenuItem(first, slot, 1)) << slot;
    EXPECT_NE(WinQueryMenuItemText(first, 999), "-");  // the template's text gave way to the clock

    // Its pull-downs fill like the bar's.
    const HWND pulldown = openPulldown(100, first);
    EXPECT_EQ(itemIds(pulldown), (std::vector<USHORT>{101}));

    // Each request builds a new pop-up in place of the last.
    command(9999);
    EXPECT_NE(state->shell.popupMenu, first);
    // The old handle no longer finds its items, so the earlier pop-up is gone and was not just
    // left aside.
    EXPECT_FALSE(WinQueryMenuItem(first, 100, 1));
}

TEST_F(BarMenus, PopupRequestsLeaveNoMenusBehind) {
    writeConfiguration([](Program& s) { AddMenu(s, "~Apps", {"~Editor"}); });
    startBar();
    const auto widgetsNow = [] {
        // Widgets given to deleteLater() stay in allWidgets() until this event reaches them.
        // Delivering it first keeps menus that are already on their way out from being counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    };
    command(9999);
    // The baseline is taken with one pop-up present, as the latest one stays until the next
    // request. Five more requests must then add nothing.
    const auto afterOne = widgetsNow();
    for (int n = 0; n < 5; ++n) command(9999);
    EXPECT_EQ(widgetsNow(), afterOne);
}

// Whether the menu bar had to fold its items into its overflow button.
bool BarItemsFolded() {
    // The first menu bar found decides the answer, so this suits tests with a single bar; without
    // one the answer is false.
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* bar = qobject_cast<QMenuBar*>(widget);
        if (!bar) continue;
        // Found by the object name Qt gives its overflow button. If a Qt release used another
        // name, no button would be found and the answer would be false.
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        return overflow && !overflow->isHidden();
    }
    return false;
}

TEST_F(BarMenus, FontChangeResizesTheBar) {
    startBar();
    const int before = state->bar.metrics.barHeight;
    // Setting the parameter on the menu is enough: the new height is there when the call returns,
    // with no command in between.
    WinSetPresParam(state->bar.windows.menu, PP_FONTNAMESIZE, "48.Helvetica");
    EXPECT_GT(state->bar.metrics.barHeight, before);
    // The stored height, the frame and the hook library must agree, or windows would be kept clear
    // of the wrong strip of the screen.
    EXPECT_EQ(WinQueryWindowPos(state->bar.windows.frame).cy, state->bar.metrics.barHeight);
    EXPECT_EQ(hook.calls.back().barHeight, state->bar.metrics.barHeight);
}

// The bar rule leaves no room for Qt's padding of the items: a larger font,
// saved or chosen, must still show them on the bar.
TEST_F(BarMenus, LargerFontStillShowsEveryItem) {
    writeConfiguration([](Program& s) {
        AddMenu(s, "~Apps", {"~Editor"});
        // Tries the saved font first, applied during start-up; the larger one set further down
        // takes the path of a change while the bar is running.
        s.settings.options.menuFont = "18.Helvetica";
    });
    startBar();
    EXPECT_FALSE(BarItemsFolded());
    WinSetPresParam(state->bar.windows.menu, PP_FONTNAMESIZE, "20.Helvetica");
    EXPECT_FALSE(BarItemsFolded());
}

}  // namespace
}  // namespace pennant::test
