// Menus by id on the real Qt menu bar and menus, offscreen.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include "pm/qt/pm_menu.h"
#include "qt_fixture.h"

namespace pennant::test {
namespace {

// Each test gets a fresh bar. The base constructor has installed the Qt backends by the time
// MakeBar() runs, and tests compare the PM view of a menu with the Qt widgets behind it.
class QtMenuTest : public QtTest {
  protected:
    QtMenuTest() : bar_(MakeBar()) {}

    // Gives null when the window's widget is not a QMenuBar, so a wrong kind of widget shows up
    // here.
    QMenuBar* menuBar() { return qobject_cast<QMenuBar*>(backends_.windows.widgetOf(bar_.menu)); }
    QMenu* menuOf(HWND hwnd) { return qobject_cast<QMenu*>(backends_.windows.widgetOf(hwnd)); }
    // The 1 makes the search go into submenus. The result is dereferenced unchecked, so `id` must
    // exist in the bar.
    HWND pullDown(USHORT id) { return WinQueryMenuItem(bar_.menu, id, 1)->hwndSubMenu; }

    // The Qt action showing item `id` in the menu window `menu`.
    QAction* actionOf(HWND menu, USHORT id) {
        // Looks only at this menu's own actions and not in its submenus, so an item of a pull-down
        // needs that pull-down's handle.
        QWidget* widget = backends_.windows.widgetOf(menu);
        for (QAction* action : widget->actions()) {
            auto* item = dynamic_cast<pm::qt::PmMenuAction*>(action);
            if (item && item->id == id) return action;
        }
        return nullptr;
    }

    FrameWindows bar_;
};

TEST_F(QtMenuTest, BarIsBuiltFromMenuOne) {
    EXPECT_EQ(WinWindowFromID(bar_.frame, FID_MENU), bar_.menu);
    EXPECT_EQ(WinWindowFromID(bar_.frame, FID_CLIENT), bar_.client);
    // The handle must be too large for 32 bits, so code that squeezes it into a 32-bit value on
    // the way loses part of it and fails.
    EXPECT_GT(bar_.frame, HWND(0xFFFFFFFFu));
    EXPECT_EQ(backends_.windows.widgetOf(bar_.frame)->windowTitle(), "Pennant");

    // 10, 30, the seven slots and the clock.
    ASSERT_EQ(WinQueryMenuItemCount(bar_.menu), 10);
    const USHORT expected[] = {10, 30, 100, 200, 300, 400, 500, 600, 700, 999};
    for (SHORT i = 0; i < 10; ++i) EXPECT_EQ(WinQueryMenuItemId(bar_.menu, i), expected[i]);
    EXPECT_EQ(WinQueryMenuItemText(bar_.menu, 11), "E~xit");
    // 701 is not among the bar's own items listed above, so finding it shows that the text query
    // goes into the pull-downs.
    EXPECT_EQ(WinQueryMenuItemText(bar_.menu, 701), "G");
    EXPECT_EQ(WinQueryMenuItemCount(pullDown(10)), 16);
    EXPECT_EQ(WinQueryMenuItemCount(pullDown(30)), 3);

    // The clock item is the menu bar's right-hand item and follows its text.
    WinSetMenuItemText(bar_.menu, 999, "12:34");
    auto* clock = qobject_cast<QToolButton*>(menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->text(), "12:34");
    // Masking first lets the item carry other style bits as well.
    EXPECT_EQ(WinQueryMenuItem(bar_.menu, 999, 0)->afStyle & MIS_BUTTONSEPARATOR, MIS_BUTTONSEPARATOR);
}

// The clock item stays at the bar's right-hand end, as wide as its text,
// when its text grows or shrinks.
TEST_F(QtMenuTest, ClockItemFollowsItsTextsWidthAtTheRightHandEnd) {
    const LONG width = QApplication::primaryScreen()->geometry().width();
    // The bar is given the full screen width and shown, so the menu bar has a real layout to
    // measure after ProcessEvents().
    WinSetWindowPos(bar_.frame, NULLHANDLE, 0, 0, width, 24, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    ProcessEvents();
    auto* clock = qobject_cast<QToolButton*>(menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(clock, nullptr);
    // The long text makes the item grow, and going back to "12:34" shows that it shrinks again
    // instead of keeping its widest size.
    for (const char* text : {"12:34", "Sunday, December 20, 2026  12:34", "12:34", "12/20/26"}) {
        WinSetMenuItemText(bar_.menu, 999, text);
        ProcessEvents();
        EXPECT_EQ(clock->width(), clock->sizeHint().width()) << text;
        // QRect::right() is the last column inside the rectangle, hence the -1. With a bar 800
        // wide the clock may end anywhere from 795 to 799, a gap of at most 4 pixels.
        EXPECT_GE(clock->geometry().right(), menuBar()->width() - 1 - 4) << text;
        EXPECT_LE(clock->geometry().right(), menuBar()->width() - 1) << text;
    }
}

// The interface with `name` somewhere below `root` in the accessibility
// tree, as a screen reader walks it from the window down; null when none.
QAccessibleInterface* FindAccessible(QAccessibleInterface* root, const QString& name, int depth = 0) {
    // The limit keeps the walk finite even if the tree leads back to itself. The starting
    // interface is depth 0, so items up to eight levels below it are found.
    if (!root || depth > 8) return nullptr;
    // The name must match in full. A parent is tested before its children, so the outermost match
    // on a branch wins.
    if (root->text(QAccessible::Name) == name) return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = FindAccessible(root->child(i), name, depth + 1)) return found;
    }
    return nullptr;
}

// The clock is in the bar's accessibility tree, named by its text, and a
// press on it is the clock item's command; up from it leads back to the bar.
TEST_F(QtMenuTest, TheClockIsANamedItemOfTheBarsAccessibilityTree) {
    // Set first, because the clock is searched for below by this very text.
    WinSetMenuItemText(bar_.menu, 999, "12:34");
    QWidget* frame = backends_.windows.widgetOf(bar_.frame);
    frame->show();
    ProcessEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(frame);
    ASSERT_NE(window, nullptr);
    // An ordinary menu item has to be found first; if the clock is then missing, the fault lies
    // with the clock and not with the walk.
    ASSERT_NE(FindAccessible(window, "Task List"), nullptr);
    QAccessibleInterface* clock = FindAccessible(window, "12:34");
    ASSERT_NE(clock, nullptr) << "no item named 12:34 under the bar";
    EXPECT_EQ(clock->role(), QAccessible::Button);
    EXPECT_FALSE(clock->state().invisible);
    QAccessibleInterface* parent = clock->parent();
    ASSERT_NE(parent, nullptr);
    const int index = parent->indexOfChild(clock);
    ASSERT_GE(index, 0);
    // The underlying objects are compared, since the tree may hand out different interface objects
    // for the same widget.
    EXPECT_EQ(parent->child(index)->object(), clock->object());

    WinSetMenuItemText(bar_.menu, 999, "12:35");
    // The interface obtained earlier is asked again, so the name has to follow the text and not be
    // a copy from when it was created.
    EXPECT_EQ(clock->text(QAccessible::Name), "12:35");
    QAccessibleActionInterface* actions = clock->actionInterface();
    ASSERT_NE(actions, nullptr);
    // This checks that a press is offered; it does not carry one out.
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(QtMenuTest, MnemonicsBecomeAmpersandsAndTextsComeBackAsSet) {
    struct Case {
        const char* pm;
        const char* qt;
    };
    // A tilde marks the mnemonic in PM and an ampersand does so in Qt. A literal ampersand is
    // therefore doubled, as in "Save && &Quit", or Qt would take it for a mnemonic.
    const Case cases[] = {
        {"~Pennant", "&Pennant"},
        {"Save & ~Quit", "Save && &Quit"},
        {"\u2666", "\u2666"},
        {"", ""},
    };
    for (const Case& c : cases) {
        WinSetMenuItemText(bar_.menu, 10, c.pm);
        EXPECT_EQ(actionOf(bar_.menu, 10)->text(), QString::fromUtf8(c.qt)) << c.pm;
        // The query returns the PM text exactly as set, not one translated back from Qt.
        EXPECT_EQ(WinQueryMenuItemText(bar_.menu, 10), c.pm);
    }
}

TEST_F(QtMenuTest, InactiveSlotIsHiddenAndComesBackWithItsPullDown) {
    // Copied by value, so it still holds the pull-down's handle and the old style after the item
    // has been blanked.
    const MENUITEM saved = *WinQueryMenuItem(bar_.menu, 300, 1);
    ASSERT_NE(saved.hwndSubMenu, NULLHANDLE);
    // Positions count from 0: 10, 30, 100 and 200 come first, so 300 is at 4.
    EXPECT_EQ(saved.iPosition, 4);

    MENUITEM blank = saved;
    // Together with the empty text set below, these changes turn the slot into an inactive one:
    // static, disabled and without a pull-down.
    blank.afStyle = MIS_STATIC;
    blank.afAttribute = MIA_DISABLED;
    blank.hwndSubMenu = NULLHANDLE;
    ASSERT_TRUE(WinSetMenuItem(bar_.menu, blank, 1));
    WinSetMenuItemText(bar_.menu, 300, "");
    EXPECT_FALSE(actionOf(bar_.menu, 300)->isVisible());
    EXPECT_EQ(actionOf(bar_.menu, 300)->menu(), nullptr);
    EXPECT_FALSE(WinQueryMenuItem(bar_.menu, 301, 1).has_value());  // its pull-down hangs from nothing
    EXPECT_EQ(WinQueryMenuItemCount(saved.hwndSubMenu), 1);         // but is kept

    // Writing the saved item back restores style, attributes and pull-down in one call. The text
    // is set separately.
    ASSERT_TRUE(WinSetMenuItem(bar_.menu, saved, 1));
    WinSetMenuItemText(bar_.menu, 300, "Tools");
    QAction* slot = actionOf(bar_.menu, 300);
    EXPECT_TRUE(slot->isVisible());
    EXPECT_TRUE(slot->isEnabled());
    EXPECT_EQ(slot->menu(), menuOf(saved.hwndSubMenu));
    // 301 can be found from the bar again because its pull-down is attached once more.
    EXPECT_EQ(WinQueryMenuItem(bar_.menu, 301, 1)->id, 301);
}

TEST_F(QtMenuTest, InsertDeleteAndRemoveItems) {
    const HWND tasks = pullDown(30);
    const HWND actions = WinLoadMenu(bar_.menu, MENU_TASK_ACTIONS);
    ASSERT_EQ(WinQueryMenuItemCount(actions), 8);

    MENUITEM task;
    task.iPosition = 0;
    task.afStyle = MIS_TEXT | MIS_SUBMENU;
    task.id = 34;
    task.hwndSubMenu = actions;
    // Insertion returns the new item's position, here 0 at the front.
    EXPECT_EQ(WinInsertMenuItem(tasks, task, "Editor"), 0);
    MENUITEM separator;
    separator.iPosition = SHORT(MIT_END);
    separator.afStyle = MIS_SEPARATOR;
    separator.id = 35;
    // The pull-down had three items and the task made four, so the appended separator lands at
    // position 4.
    EXPECT_EQ(WinInsertMenuItem(tasks, separator, ""), 4);
    EXPECT_TRUE(actionOf(tasks, 35)->isSeparator());
    const USHORT order[] = {34, 31, 0, 99, 35};
    for (SHORT i = 0; i < 5; ++i) EXPECT_EQ(WinQueryMenuItemId(tasks, i), order[i]);
    // Searching submenus finds the task's actions from the bar.
    EXPECT_EQ(WinQueryMenuItemText(bar_.menu, 904), "Ma~ximize");

    // Removing keeps the submenu; deleting destroys it.
    EXPECT_EQ(WinRemoveMenuItem(bar_.menu, 34, 1), 4);
    // WinRemoveMenuItem returned the number of items left, 5 - 1 = 4. The detached submenu still
    // has its eight items, which lets the same `task` be inserted again.
    EXPECT_EQ(WinQueryMenuItemCount(actions), 8);
    EXPECT_EQ(WinInsertMenuItem(tasks, task, "Editor"), 0);
    EXPECT_EQ(WinDeleteMenuItem(tasks, 34, 0), 4);
    // The submenu went with its item, and asking a destroyed menu for its count gives 0.
    EXPECT_EQ(WinQueryMenuItemCount(actions), 0);
    // Deleting an unknown id returns the count unchanged, so a caller need not check that the item
    // exists.
    EXPECT_EQ(WinDeleteMenuItem(tasks, 54, 1), 4);  // ids that do not exist are ignored
    EXPECT_EQ(WinDeleteMenuItem(tasks, 35, 0), 3);  // a separator goes by its id too
}

TEST_F(QtMenuTest, CheckMarksAndDisabledItemsAreTheProgramsToSet) {
    // The third argument says which bits to change and the fourth gives their new values, so
    // passing 0 as the fourth clears them.
    WinSetMenuItemAttr(bar_.menu, 24, 1, MIA_CHECKED, MIA_CHECKED);
    WinSetMenuItemAttr(bar_.menu, 23, 1, MIA_DISABLED, MIA_DISABLED);
    QAction* forceOnTop = actionOf(pullDown(10), 24);
    EXPECT_TRUE(forceOnTop->isChecked());
    EXPECT_FALSE(actionOf(pullDown(10), 23)->isEnabled());
    // Both bits are asked for and only the checked one is set, so marking 23 as disabled did not
    // spill over to 24.
    EXPECT_EQ(WinQueryMenuItemAttr(bar_.menu, 24, 1, MIA_CHECKED | MIA_DISABLED), MIA_CHECKED);
    EXPECT_EQ(WinQueryMenuItemAttr(bar_.menu, 23, 1, MIA_DISABLED), MIA_DISABLED);

    // Choosing a checked item sends the command but leaves the mark alone.
    forceOnTop->trigger();
    // A checkable QAction flips its own mark when triggered, so the menu code has to undo or
    // prevent that.
    EXPECT_TRUE(forceOnTop->isChecked());
    ProcessEvents();
    const std::vector<Message> commands = ReceivedOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The command goes to the bar's client window, although the item sits in a pull-down.
    EXPECT_EQ(commands[0].hwnd, bar_.client);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), 24);
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp2), CMDSRC_MENU);

    WinSetMenuItemAttr(bar_.menu, 24, 1, MIA_CHECKED, 0);
    WinSetMenuItemAttr(bar_.menu, 23, 1, MIA_DISABLED, 0);
    EXPECT_FALSE(forceOnTop->isChecked());
    EXPECT_TRUE(actionOf(pullDown(10), 23)->isEnabled());
}

// The menu bar's procedure before it was subclassed. SelectionRecorder passes each message on to
// it, since without that the menu would stop working.
MRESULT (*g_previousMenuProc)(HWND, ULONG, MPARAM, MPARAM) = nullptr;
std::vector<USHORT> g_selected;

MRESULT SelectionRecorder(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_MENUSELECT) g_selected.push_back(SHORT1FROMMP(mp1));
    return g_previousMenuProc(hwnd, msg, mp1, mp2);
}

TEST_F(QtMenuTest, PullDownsReportOpeningAndSelectionThroughTheMenuBar) {
    g_selected.clear();
    g_previousMenuProc = WinSubclassWindow(bar_.menu, SelectionRecorder);
    ASSERT_NE(g_previousMenuProc, nullptr);

    QMenu* product = menuOf(pullDown(10));
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    // WM_INITMENU is expected without processing events first.
    product->popup(QPoint(0, 20));
    const std::vector<Message> opened = ReceivedOf(WM_INITMENU);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].hwnd, bar_.client);
    EXPECT_EQ(SHORT1FROMMP(opened[0].mp1), 10);
    // mp1 names the item that was opened and mp2 the menu window that hangs from it.
    EXPECT_EQ(opened[0].mp2, pullDown(10));
    actionOf(pullDown(10), 14)->hover();
    product->hide();

    // The pop-up menu, owned by the menu bar, reports the same way.
    const HWND popup = WinLoadMenu(HWND_DESKTOP, MENU_BAR);
    // This menu is loaded from the same template as the bar and so repeats its ids. Its owner is
    // the bar, and that is where its messages go.
    ASSERT_TRUE(WinPopupMenu(HWND_DESKTOP, bar_.menu, popup, 40, 300, 0, 0));
    const HWND popupTasks = WinQueryMenuItem(popup, 30, 1)->hwndSubMenu;
    // The two pull-downs share id 30, so the window handle in mp2 is what tells them apart.
    ASSERT_NE(popupTasks, pullDown(30));
    menuOf(popupTasks)->popup(QPoint(60, 60));
    ASSERT_EQ(ReceivedOf(WM_INITMENU).size(), 2u);
    EXPECT_EQ(SHORT1FROMMP(ReceivedOf(WM_INITMENU)[1].mp1), 30);
    EXPECT_EQ(ReceivedOf(WM_INITMENU)[1].mp2, popupTasks);
    actionOf(popupTasks, 99)->hover();
    actionOf(popupTasks, 99)->trigger();
    ProcessEvents();
    // One entry for each hover: opening a menu or triggering an item adds no selection of its own.
    EXPECT_EQ(g_selected, (std::vector<USHORT>{14, 99}));
    ASSERT_EQ(ReceivedOf(WM_COMMAND).size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(ReceivedOf(WM_COMMAND)[0].mp1), 99);
    // The bar only owns the pop-up for its messages, so the test destroys what it loaded.
    WinDestroyWindow(popup);
}

TEST_F(QtMenuTest, PopupAppearsAtThePointerPositionGivenInPmCoordinates) {
    const HWND popup = WinLoadMenu(HWND_DESKTOP, MENU_BAR);
    const LONG screenHeight = QApplication::primaryScreen()->geometry().height();
    // PM counts y upwards from the bottom of the screen and Qt downwards from the top. On a screen
    // 600 high this passes 600 - 1 - 40 = 559, which is row 40 in Qt.
    WinPopupMenu(HWND_DESKTOP, bar_.menu, popup, 30, screenHeight - 1 - 40, 0, 0);
    EXPECT_EQ(menuOf(popup)->pos(), QPoint(30, 40));
    WinDestroyWindow(popup);
}

// A click on a task item's text runs Switch To; its submenu still opens on hover.
TEST_F(QtMenuTest, ConditionalCascadeRunsTheDefaultItemOnAClick) {
    const HWND tasks = pullDown(30);
    const HWND actions = WinLoadMenu(bar_.menu, MENU_TASK_ACTIONS);
    MENUITEM task;
    task.afStyle = MIS_TEXT | MIS_SUBMENU;
    task.id = 32;
    task.hwndSubMenu = actions;
    WinInsertMenuItem(tasks, task, "xterm");
    // Cascade and default item are set on the submenu, not on the task item that opens it.
    WinSetMenuConditionalCascade(actions, 1);
    WinSetMenuDefaultItemId(actions, 901);
    EXPECT_EQ(menuOf(actions)->defaultAction(), actionOf(actions, 901));

    QMenu* menu = menuOf(tasks);
    menu->popup(QPoint(0, 20));
    // Measured after popup(), when the menu has been laid out, to aim at the middle of the task
    // item.
    const QPoint at = menu->actionGeometry(actionOf(tasks, 32)).center();
    // A click takes both events. On release the set of buttons still held is empty, as Qt reports
    // it for a real mouse.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, menu->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu, &event);
    }
    ProcessEvents();
    // Without the conditional cascade a click on an item with a submenu would leave the menu open;
    // here it has to close it like a plain item.
    EXPECT_FALSE(menu->isVisible());
    const std::vector<Message> commands = ReceivedOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The command carries the default item's id, 901, and not the clicked task item's 32.
    EXPECT_EQ(SHORT1FROMMP(commands[0].mp1), 901);
}

}  // namespace
}  // namespace pennant::test
