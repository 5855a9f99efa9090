// The Task List from the switch list, the task actions and Shutdown System.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <filesystem>

#include "bar_fixture.h"
#include "resources/menu_templates.h"
#include "support/fake_deferred_calls.h"

namespace pennant::test {
namespace {

// Drives the Task List through its menu, with a recording switch list in place of the real one.
// Tests add entries to tasks, and openPulldown(30) turns them into items whose ids start at 31 and
// whose slots in taskWindows start at 0. Highlighting an item stores its id in selectedTask, and
// the commands 901 (switch) and 902 (close) act on that stored task. The order is therefore add,
// open, highlight, command. Message box answers are queued before the command that asks.
class TaskList : public BarTest {
  protected:
    // Highlights task item `id` the way the menu reports it.
    void highlight(USHORT id) { WinSendMsg(state->bar.windows.menu, WM_MENUSELECT, MPFROM2SHORT(id, 0), 0); }
};

// Ids follow the position in the switch list, and skipped entries leave gaps: Desktop is 31, the
// invisible task would be 32, the bar's own frame 33, and Editor is 34. Display order is the
// reverse, so 34 comes before 31.
TEST_F(TaskList, ListsShownTasksNewestFirstWithOneLineTitles) {
    startBar();
    tasks.add(0x100, "Desktop");
    tasks.add(0x200, "hidden", SWL_INVISIBLE);
    tasks.add(state->bar.windows.frame, "Pennant");
    tasks.add(0x400, "Editor\nnotes.txt", SWL_VISIBLE, 4242);

    const HWND pulldown = openPulldown(30);
    std::vector<USHORT> ids = itemIds(pulldown);
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 34);
    EXPECT_EQ(ids[1], 31);
    EXPECT_EQ(ids.back(), 99);
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 32, 1));
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 33, 1));
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 34), "Editor notes.txt");
    EXPECT_NE(WinQueryMenuItem(pulldown, 34, 0)->hwndSubMenu, NULLHANDLE);
    // Slot 3 belongs to item 34, that is 34 - 31.
    EXPECT_EQ(state->shell.tasks.taskWindows[3], 0x400u);
    EXPECT_EQ(state->shell.tasks.taskProcesses[3], 4242);

    // Opening again replaces the tasks, and their action menus, rather
    // than adding to them.
    const auto widgetsNow = [] {
        // Qt frees widgets passed to deleteLater only when this event is delivered. Without the
        // flush, menus already given up would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    };
    const auto widgetsBefore = widgetsNow();
    openPulldown(30);
    EXPECT_EQ(itemIds(pulldown), ids);
    EXPECT_EQ(widgetsNow(), widgetsBefore);
}

// What a person sees on the task items: every text shown in an open menu.
std::vector<std::string> ShownTaskTexts() {
    std::vector<std::string> texts;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu) continue;
        for (QAction* action : menu->actions()) {
            // Task items are told apart by their action submenu; plain commands have none and are
            // left out.
            if (action->menu()) texts.push_back(action->text().toStdString());
        }
    }
    return texts;
}

// A tilde marks the mnemonic in a Presentation Manager menu text and an ampersand does so in Qt,
// so a title holding either must be escaped or it would lose the character.
TEST_F(TaskList, TitlesShowTheirOwnTildesAndAmpersands) {
    startBar();
    tasks.add(0x100, "root@vm: ~/src");
    tasks.add(0x200, "Tom & Jerry");
    openPulldown(30);
    const std::vector<std::string> shown = ShownTaskTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "root@vm: ~/src"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Tom && Jerry"), shown.end());  // Qt's literal "&"
}

TEST_F(TaskList, ListsTheNewest24Windows) {
    startBar();
    // Two more than fit: tasks 1 and 2 are dropped, task 3 takes id 31 and task 26 takes id 54,
    // which is slot 23.
    for (HWND w = 1; w <= 26; ++w) tasks.add(0x1000 + w, "task " + std::to_string(w));
    const HWND pulldown = openPulldown(30);
    EXPECT_TRUE(WinQueryMenuItem(pulldown, 54, 0));
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 55, 1));
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 56, 1));
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 31), "task 3");
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 54), "task 26");
    EXPECT_EQ(state->shell.tasks.taskWindows[23], HWND(0x1000 + 26));
}

// Action menus are kept from one opening to the next, so each must act as
// a fresh one: Switch To its default, and one menu per listed task only.
TEST_F(TaskList, ReopenedActionMenusActAsFreshOnes) {
    startBar();
    const auto widgetsNow = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    };
    tasks.add(0x100, "one");
    // The baseline: the widget count with one task listed, taken by a lambda that is called on the
    // spot.
    const auto widgetsWithOne = [&] {
        openPulldown(30);
        return widgetsNow();
    }();
    tasks.add(0x200, "two");
    tasks.add(0x300, "three");
    HWND pulldown = openPulldown(30);
    EXPECT_EQ(WinQueryMenuItemText(pulldown, 33), "three");
    // Back to the first task alone, so the count must return to the baseline; action menus left
    // over from the other two would raise it.
    tasks.entries.erase(tasks.entries.begin() + 1, tasks.entries.end());
    pulldown = openPulldown(30);
    EXPECT_EQ(widgetsNow(), widgetsWithOne);
    EXPECT_EQ(itemIds(pulldown).front(), 31);
    EXPECT_FALSE(WinQueryMenuItem(pulldown, 32, 1));

    const HWND actions = WinQueryMenuItem(pulldown, 31, 0)->hwndSubMenu;
    // A newly loaded copy of the same template serves as the yardstick for the reused menu.
    const HWND fresh = WinLoadMenu(state->bar.windows.menu, MENU_TASK_ACTIONS);
    EXPECT_EQ(itemIds(actions), itemIds(fresh));
    WinDestroyWindow(fresh);
    highlight(31);
    command(901);
    // The recording list's switch handle is the window handle plus 1000.
    EXPECT_EQ(tasks.switchedTo, (std::vector<HSWITCH>{0x100 + 1000}));
}

TEST_F(TaskList, RemembersOnlyTaskItemIds) {
    startBar();
    // Only 31 may stick: 30 and 99 lie just outside the task ids and must leave the selection
    // alone. With 98 accepted below, both ends of the range 31 to 98 are covered.
    for (const USHORT id : {31, 30, 99}) highlight(id);
    EXPECT_EQ(state->shell.tasks.selectedTask, 31);
    highlight(98);
    EXPECT_EQ(state->shell.tasks.selectedTask, 98);
}

struct CloseCase {
    int confirmOnClose;
    ULONG answer;  // 0: no box expected
    bool closes;
};
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << "confirm " << c.confirmOnClose << ", answer " << c.answer;
}

class CloseTask : public TaskList, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTask, AsksFirstWhenTold) {
    startBar();
    state->settings.options.confirmOnClose = GetParam().confirmOnClose;
    tasks.add(0x100, "Desktop");
    tasks.add(0x400, "Editor", SWL_VISIBLE, 77);
    openPulldown(30);
    // Item 32 is the second entry, Editor, so the close must name window 0x400 and process 77 and
    // not the Desktop.
    highlight(32);
    // Queued only where a box is expected; the other case checks that none was shown.
    if (GetParam().answer) boxes.answerNext(GetParam().answer);

    command(902);

    if (GetParam().answer) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  "Closing may result in the destruction of unsaved data.  Are you sure you want to close this task?");
        EXPECT_EQ(boxes.shown[0].title, "Pennant - Close Task");
        EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_QUERY | MB_YESNO);
    } else {
        EXPECT_TRUE(boxes.shown.empty());
    }
    using Closed = std::vector<std::pair<HWND, PID>>;
    const Closed expected = GetParam().closes ? Closed{{0x400, 77}} : Closed{};
    EXPECT_EQ(tasks.closed, expected);
}

// With confirmation on, the answer decides; with it off, the task closes unasked.
INSTANTIATE_TEST_SUITE_P(Confirmation, CloseTask,
                         ::testing::Values(CloseCase{1, MBID_NO, false}, CloseCase{1, MBID_YES, true},
                                           CloseCase{0, 0, true}));

TEST_F(TaskList, SwitchToAGoneTaskSaysSo) {
    startBar();
    tasks.add(0x400, "Editor");
    openPulldown(30);
    highlight(31);
    command(901);
    EXPECT_EQ(tasks.switchedTo, (std::vector<HSWITCH>{0x400 + 1000}));

    // The menu is not opened again, so item 31 stays selected and the command looks for a window
    // the switch list no longer has.
    tasks.entries.clear();  // it has ended
    command(901);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "ERROR!  Could not locate task!  The task may have already terminated.");
    EXPECT_EQ(boxes.shown[0].title, "Pennant Task Switch Error");
}

// Half a second after the request, without the bar waiting for it.
TEST_F(TaskList, SwitchRequestGoesToTheSecondEntryWhenThereIsOne) {
    startBar();
    FakeDeferredCalls later;
    rewire([&](pm::Services& services) { services.deferredCalls = &later; });
    tasks.add(0x100, "Desktop");
    command(9998);
    // With a single entry there is no second one to switch to, so even the full delay brings no
    // switch.
    later.advance(500);
    EXPECT_TRUE(tasks.switchedTo.empty());
    EXPECT_TRUE(tasks.focused.empty());

    tasks.add(0x400, "Editor");
    command(9998);
    // One short of the delay, then the last step: 499 + 1 = 500 pins the moment exactly.
    later.advance(499);
    EXPECT_TRUE(tasks.switchedTo.empty());
    later.advance(1);
    EXPECT_EQ(tasks.switchedTo, (std::vector<HSWITCH>{0x400 + 1000}));
    // later is a local, so the fixture's own service must be put back before it goes out of scope
    // and leaves a dangling pointer.
    rewire([this](pm::Services& services) { services.deferredCalls = &qt->deferredCalls; });
}

constexpr const char* kShutdownText =
    "Are you sure that you want to close all windows and active programs and shutdown your system?  Select OK to "
    "continue shutdown.  Select Cancel to end this task.";

TEST_F(TaskList, ShutdownCancelledChangesNothing) {
    startBar();
    boxes.answerNext(MBID_CANCEL);
    command(99);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kShutdownText);
    EXPECT_EQ(boxes.shown[0].title, "Pennant - Shutdown System");
    // MB_DEFBUTTON2 makes Cancel the default, so a stray Enter does not shut the system down.
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_WARNING | MB_OKCANCEL | MB_DEFBUTTON2);
    EXPECT_EQ(shutdown.calls, 0);
    // This test wrote no configuration beforehand, so a file here could only come from a save.
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_TRUE(WinQueryWindowPos(state->bar.windows.frame).fl & SWP_SHOW);
}

TEST_F(TaskList, ShutdownSavesFirstThenEndsTheBar) {
    startBar();
    bool savedBefore = false;
    bool hiddenBefore = false;
    // Looks at the file and the frame at the moment of the request. Checked after command returns,
    // they would not show which came first.
    shutdown.onShutdown = [&] {
        savedBefore = std::filesystem::is_regular_file(iniPath());
        hiddenBefore = (WinQueryWindowPos(state->bar.windows.frame).fl & SWP_HIDE) != 0;
    };
    boxes.answerNext(MBID_OK);
    command(99);
    EXPECT_EQ(shutdown.calls, 1);
    EXPECT_TRUE(savedBefore);
    EXPECT_TRUE(hiddenBefore);
    EXPECT_TRUE(runLoop());
}

}  // namespace
}  // namespace pennant::test
