// Right after picking an item whose program opens no window, the bar still
// answers: a click on the product menu's title opens the menu while the
// launch is still waiting for a window.
#include <gtest/gtest.h>
#include <signal.h>

#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <cstdlib>

#include "bar/bar_menu_ids.h"
#include "launch/launch_item.h"
#include "pm/posix/posix_session_service.h"
#include "pm/qt/pm_menu.h"
#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/window.h"
#include "pm/x11/x11_switch_list.h"
#include "pm/xcb/qt_display.h"
#include "shell/bar_creation.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "support/test_items.h"
#include "x11/x11_probe.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

TEST(AnswerDuringAWait, ProductMenuOpensWhileALaunchWaitsForItsWindow) {
    PENNANT_REQUIRE_X11();
    XProbe probe;
    pm::xcb::QtDisplay display;
    Program program;
    pm::Services services;
    const auto qt = pm::qt::InstallQtBackends(services);
    // The lambda reads the frame when it is called, since the bar is created only further down.
    const auto switchList = pm::x11::OpenSwitchList(display, {[&] { return program.bar.windows.frame; }, {}});
    pm::posix::ProgramStarter starter;
    pm::posix::PosixSessionService sessions{starter};
    FakeMessageBox boxes;
    services.switchList = switchList.get();
    services.sessions = &sessions;
    services.messageBox = &boxes;
    pm::ScopedServices scoped(services);

    QueryScreenMetrics(program);
    CreateBar(program);
    BlankUserMenuSlots(program);
    auto* menuBar = qobject_cast<QMenuBar*>(qt->windows.widgetOf(program.bar.windows.menu));
    ASSERT_NE(menuBar, nullptr);
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0, 0, program.bar.metrics.screenWidth,
                    program.bar.metrics.barHeight, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_RESTORE);
    // A click sent before the window is exposed could miss the bar, so the test waits until it is
    // on screen.
    ASSERT_TRUE(WaitUntil([&] { return menuBar->window()->windowHandle()->isExposed(); }));
    pm::qt::PmMenuAction* product = nullptr;
    for (QAction* action : menuBar->actions()) {
        // The cast gives null for actions of another class, which are passed over.
        if (auto* item = dynamic_cast<pm::qt::PmMenuAction*>(action); item && item->id == ID_PENNANT_MENU)
            product = item;
    }
    ASSERT_NE(product, nullptr);
    RunEventsFor(200ms);

    TempFolder folder;
    // exec keeps the shell's process id, so the number written to pid is that of the sleep. The
    // file name is relative, which is why the item's directory is this folder. The output goes to
    // /dev/null and no window opens.
    WriteWholeFile(folder / "quiet.sh", "echo $$ > pid\nexec sleep 30 >/dev/null 2>&1\n");
    const auto at = AddItem(program.settings, 0, {"~Quiet", "/bin/sh", folder.path(), "quiet.sh", ITEM_PM});
    program.launch.startupQuiet = 0;
    // The launch may wait 20 s, the click is given 5 s and the program sleeps for 30 s, so the
    // menu has to open while both the program and the wait go on.
    program.launch.taskWaitMilliseconds = 20000;
    LaunchItem(program.settings, program.launch, program.bar.windows.frame, at.menuIndex, at.itemIndex);

    const QPoint title = menuBar->mapToGlobal(menuBar->actionGeometry(product).center());
    // The click goes through the X server at the title's screen position, so the bar must handle
    // real events to open the menu.
    probe.movePointer(title.x(), title.y());
    probe.button(1, true);
    probe.button(1, false);
    EXPECT_TRUE(WaitUntil([&] { return product->menu()->isVisible(); }, 5s)) << "the menu did not open";
    // A launch still pending shows that the menu opened during the wait. This and the check above
    // use EXPECT, so the cleanup below runs even when they fail.
    EXPECT_EQ(program.launch.pending.count(), 1u) << "the menu opened only once the wait was over";
    product->menu()->hide();
    // A missing or empty pid file gives 0, and kill with 0 would signal the test's own process
    // group.
    if (const pid_t quiet = std::atoi(ReadWholeFile(folder / "pid").c_str()); quiet > 0) kill(quiet, SIGTERM);
    // A message box shown during the launch fails the test with its text, which tells why the
    // launch went wrong.
    for (const ShownBox& box : boxes.shown) ADD_FAILURE() << box.title << ": " << box.text;
    WinDestroyWindow(program.bar.windows.frame);
}

}  // namespace
}  // namespace pennant::test
