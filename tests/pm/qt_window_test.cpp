// The bar frame's placement in PM coordinates, and the message loop.
#include <QApplication>
#include <QScreen>

#include "pm/system_values.h"
#include "qt_fixture.h"

namespace pennant::test {
namespace {

// GoogleTest builds a new fixture for each test, so a test may move, minimise or destroy its bar
// without upsetting the next one.
class QtWindowTest : public QtTest {
  protected:
    QtWindowTest() : bar_(MakeBar()) {}
    QWidget* frame() { return backends_.windows.widgetOf(bar_.frame); }
    FrameWindows bar_;
};

struct Placement {
    const char* name;
    LONG y;           // PM bottom edge
    // PM measures y upwards from the bottom of the screen to the bar's bottom edge, so the Qt top
    // is H - h - y: y = -1 gives H - h + 1, and y = H - h + 1 gives -1.
    int expectedTop;  // Qt top edge, from the screen height H and the bar height h
};

TEST_F(QtWindowTest, BarPlacementConvertsToQtCoordinatesAndBack) {
    const int screenHeight = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    // Wider than the screen, so a placement that clipped the bar to the screen would fail the
    // width checks.
    const int screenWidth = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) + 2;
    const int h = 24;
    const Placement cases[] = {
        {"top: one pixel above the screen", screenHeight - h + 1, -1},
        {"bottom: one pixel below the screen", -1, screenHeight - h + 1},
        {"flush at the bottom", 0, screenHeight - h},
    };
    for (const Placement& c : cases) {
        ASSERT_TRUE(WinSetWindowPos(bar_.frame, NULLHANDLE, 0, c.y, screenWidth, h, SWP_MOVE | SWP_SIZE)) << c.name;
        EXPECT_EQ(frame()->geometry(), QRect(0, c.expectedTop, screenWidth, h)) << c.name;
        const SWP pos = WinQueryWindowPos(bar_.frame);
        EXPECT_EQ(pos.x, 0) << c.name;
        EXPECT_EQ(pos.y, c.y) << c.name;
        EXPECT_EQ(pos.cx, screenWidth) << c.name;
        EXPECT_EQ(pos.cy, h) << c.name;
    }
    // Sizing alone keeps the bottom edge, as PM does.
    WinSetWindowPos(bar_.frame, NULLHANDLE, 0, 0, screenWidth, 30, SWP_SIZE);
    // The last case left the bar at y = 0 with a height of 24, so growing to 30 has to move the Qt
    // top up by 6. QRect::bottom() is top + height - 1, hence screenHeight - 1 below.
    EXPECT_EQ(WinQueryWindowPos(bar_.frame).y, 0);
    EXPECT_EQ(frame()->geometry().bottom(), screenHeight - 1);
    EXPECT_EQ(frame()->height(), 30);
}

TEST_F(QtWindowTest, CreatedMinimisedTheBarStaysUnmappedUntilRestored) {
    WinSetWindowPos(bar_.frame, NULLHANDLE, 0, 700, 1026, 24, SWP_SIZE | SWP_MOVE | SWP_MINIMIZE);
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(WinQueryWindowPos(bar_.frame).fl & SWP_MINIMIZE);
    // The zeros are not a new geometry: neither SWP_MOVE nor SWP_SIZE is set.
    WinSetWindowPos(bar_.frame, NULLHANDLE, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(WinQueryWindowPos(bar_.frame).fl & SWP_MINIMIZE);
    WinSetWindowPos(bar_.frame, NULLHANDLE, 0, 0, 0, 0, SWP_HIDE);
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(QtWindowTest, PostedMessagesArriveInOrderAndWmQuitEndsTheLoop) {
    WinPostMsg(bar_.client, WM_COMMAND, 12, 0);
    WinPostMsg(bar_.frame, WM_COMMAND, 13, 0);   // the frame hands commands to its client
    WinPostMsg(bar_.client, WM_CLOSE, 0, 0);     // default processing posts WM_QUIT ...
    WinPostMsg(bar_.client, WM_COMMAND, 14, 0);  // ... behind what is queued already
    // The loop handles WM_CLOSE third, which queues WM_QUIT behind command 14; that is why all
    // three commands are expected.
    WinMessageLoop();
    std::vector<Message> commands = ReceivedOf(WM_COMMAND);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].mp1, 12u);
    EXPECT_EQ(commands[1].mp1, 13u);
    EXPECT_EQ(commands[2].mp1, 14u);
    EXPECT_EQ(ReceivedOf(WM_CLOSE).size(), 1u);

    // A WM_QUIT taken before the loop runs ends it at once, and is never delivered.
    WinPostMsg(bar_.client, WM_QUIT, 0, 0);
    // This takes WM_QUIT off the queue while no loop is running. The quit has to be remembered, or
    // the WinMessageLoop below would wait for good.
    ProcessEvents();
    WinMessageLoop();
    EXPECT_TRUE(ReceivedOf(WM_QUIT).empty());
}

TEST_F(QtWindowTest, TimersDeliverWmTimerUntilStopped) {
    EXPECT_EQ(WinStartTimer(bar_.client, 1, 5), 1u);
    // Two ticks show that the timer repeats; the wait gives up after 500 rounds of 10 ms.
    for (int waited = 0; ReceivedOf(WM_TIMER).size() < 2 && waited < 5000; waited += 10) ProcessEvents(10);
    ASSERT_GE(ReceivedOf(WM_TIMER).size(), 2u);
    EXPECT_EQ(ReceivedOf(WM_TIMER)[0].mp1, 1u);
    EXPECT_TRUE(WinStopTimer(bar_.client, 1));
    EXPECT_FALSE(WinStopTimer(bar_.client, 1));
    const size_t ticks = ReceivedOf(WM_TIMER).size();
    // Six periods of the 5 ms timer, enough for one still running to raise the count.
    ProcessEvents(30);
    EXPECT_EQ(ReceivedOf(WM_TIMER).size(), ticks);
}

TEST_F(QtWindowTest, WindowPointersAndNativeIdsOfTheBar) {
    int value = 0;
    WinSetWindowPtr(bar_.menu, &value);
    EXPECT_EQ(WinQueryWindowPtr(bar_.menu), &value);
    EXPECT_EQ(WinQueryWindowPtr(bar_.client), nullptr);
    EXPECT_EQ(WinQueryNativeWindowId(bar_.frame), 0u);  // offscreen: no X window
    EXPECT_TRUE(WinDestroyWindow(bar_.frame));
    // Destroying the frame takes its children along: the menu can no longer be looked up, and a
    // post to the client is refused.
    EXPECT_EQ(WinWindowFromID(bar_.frame, FID_MENU), NULLHANDLE);
    EXPECT_FALSE(WinPostMsg(bar_.client, WM_COMMAND, 1, 0));
}

}  // namespace
}  // namespace pennant::test
