// What the bar shows of itself besides its menus: the wait pointer, only
// over a window of ours on the screen, and the program icon, on the bar and
// its dialogs but not on pop-up menus.
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWindow>

#include "qt_fixture.h"

namespace pennant::test {
namespace {

bool Exposed(QWindow* window) {
    for (int i = 0; i < 200 && !(window && window->isExposed()); ++i) ProcessEvents(10);
    return window && window->isExposed();
}

class QtPointerAndIconTest : public QtTest {
  protected:
    QtPointerAndIconTest() : bar_(MakeBar()) {}
    ~QtPointerAndIconTest() override { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, 0)); }
    QWidget* frame() { return backends_.windows.widgetOf(bar_.frame); }
    static void Pointer(LONG which) { WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, which, 0)); }
    static bool Waiting() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }
    FrameWindows bar_;
};

TEST_F(QtPointerAndIconTest, WaitPointerWaitsForAWindowOnTheScreen) {
    ASSERT_FALSE(frame()->isVisible());
    Pointer(SPTR_WAIT);
    ProcessEvents(20);
    EXPECT_FALSE(Waiting()) << "nothing of ours is on the screen to show it over";

    frame()->show();
    ASSERT_TRUE(Exposed(frame()->windowHandle()));
    EXPECT_TRUE(Waiting());
    Pointer(SPTR_WAIT);
    Pointer(SPTR_ARROW);
    EXPECT_FALSE(Waiting());

    // A wait over and done with before the bar shows leaves nothing behind.
    frame()->hide();
    Pointer(SPTR_WAIT);
    Pointer(SPTR_ARROW);
    frame()->show();
    ASSERT_TRUE(Exposed(frame()->windowHandle()));
    EXPECT_FALSE(Waiting());
    Pointer(SPTR_WAIT);
    EXPECT_TRUE(Waiting());
}

TEST_F(QtPointerAndIconTest, IconOnTheBarAndNotOnPopupMenus) {
    frame()->show();
    ASSERT_TRUE(Exposed(frame()->windowHandle()));
    EXPECT_FALSE(frame()->windowHandle()->icon().isNull());

    QMenu menu(frame());
    menu.addAction("item");
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(Exposed(menu.windowHandle()));
    EXPECT_TRUE(menu.windowHandle()->icon().isNull());
    EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
}

}  // namespace
}  // namespace pennant::test
