// The menu's presentation parameters: kept exactly, shown as font and
// palette, and set by a person through the bar's right-click menu.
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "pm/qt/font_string.h"
#include "qt_fixture.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

MRESULT (*g_previousMenuProc)(HWND, ULONG, MPARAM, MPARAM) = nullptr;
std::vector<ULONG> g_changed;

MRESULT ChangeRecorder(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_PRESPARAMCHANGED) g_changed.push_back(LONGFROMMP(mp1));
    return g_previousMenuProc(hwnd, msg, mp1, mp2);
}

class QtPresentationTest : public QtTest {
  protected:
    QtPresentationTest() : bar_(MakeBar()) {
        g_changed.clear();
        g_previousMenuProc = WinSubclassWindow(bar_.menu, ChangeRecorder);
    }
    QMenuBar* menuBar() { return qobject_cast<QMenuBar*>(backends_.windows.widgetOf(bar_.menu)); }
    FrameWindows bar_;
};

std::string Color(int red, int green, int blue) { return std::string{char(blue), char(green), char(red), '\0'}; }

TEST_F(QtPresentationTest, FontStringSetsTheMenuFontAndIsKeptExactly) {
    EXPECT_FALSE(WinQueryPresParam(bar_.menu, PP_FONTNAMESIZE).has_value());
    const LONG defaultAscender = GpiQueryFontMetrics(bar_.menu).lMaxAscender;

    ASSERT_TRUE(WinSetPresParam(bar_.menu, PP_FONTNAMESIZE, "24.DejaVu Sans Bold"));
    const QFont font = menuBar()->font();
    EXPECT_EQ(font.pointSize(), 24);
    EXPECT_EQ(font.family(), "DejaVu Sans");
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_FONTNAMESIZE), "24.DejaVu Sans Bold");
    EXPECT_EQ(g_changed, std::vector<ULONG>{PP_FONTNAMESIZE});

    const FONTMETRICS metrics = GpiQueryFontMetrics(bar_.menu);
    EXPECT_GT(metrics.lMaxAscender, defaultAscender);
    EXPECT_EQ(metrics.lMaxBaselineExt, QFontMetrics(font).height());

    WinSetPresParam(bar_.menu, PP_FONTNAMESIZE, "17.Tms Rmn Bold Italic");
    EXPECT_EQ(menuBar()->font().styleHint(), QFont::Serif);
    EXPECT_TRUE(menuBar()->font().italic());
    EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_FONTNAMESIZE), "17.Tms Rmn Bold Italic");
}

// A size in the thousands of points would make the bar paint for ages in
// gigabytes: the menu shows the largest size a bar can use, and the string
// stays as it was so that a save writes back what was read.
TEST_F(QtPresentationTest, FontSizeBeyondWhatABarCanShowIsBoundedButKept) {
    for (const std::string value : {"5000.DejaVu Sans", "2147483647.DejaVu Sans", "73.DejaVu Sans"}) {
        ASSERT_TRUE(WinSetPresParam(bar_.menu, PP_FONTNAMESIZE, value));
        EXPECT_EQ(menuBar()->font().pointSize(), pm::qt::kLargestMenuPointSize) << value;
        EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_FONTNAMESIZE), value);
    }
    WinSetPresParam(bar_.menu, PP_FONTNAMESIZE, "72.DejaVu Sans");
    EXPECT_EQ(menuBar()->font().pointSize(), 72);
}

TEST_F(QtPresentationTest, ColoursReachThePaletteAndEverySlotIsKept) {
    WinSetPresParam(bar_.menu, PP_MENUBACKGROUNDCOLOR, Color(0, 0, 0));  // black is a colour
    WinSetPresParam(bar_.menu, PP_MENUFOREGROUNDCOLOR, Color(255, 255, 0));
    WinSetPresParam(bar_.menu, PP_ACTIVETEXTBGNDCOLOR, Color(1, 2, 3));  // no palette role here
    const QPalette palette = menuBar()->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(255, 255, 0));
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 255, 0));
    EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_MENUBACKGROUNDCOLOR), Color(0, 0, 0));
    EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_ACTIVETEXTBGNDCOLOR), Color(1, 2, 3));
    EXPECT_FALSE(WinQueryPresParam(bar_.menu, PP_MENUHILITEBGNDCOLOR).has_value());

    // A pull-down wears the bar's colours when it opens.
    QMenu* product = qobject_cast<QMenu*>(backends_.windows.widgetOf(WinQueryMenuItem(bar_.menu, 10, 0)->hwndSubMenu));
    product->popup(QPoint(0, 20));
    EXPECT_EQ(product->palette().color(QPalette::Active, QPalette::Window), QColor(0, 0, 0));
    product->hide();
}

// Right click on the bar, "Font...", choose a font: the menu bar's font
// parameter changes the way a loaded configuration changes it, within the
// sizes a bar can show.
struct FontChoice {
    int chosenPoints;
    int shownPoints;
};
void PrintTo(const FontChoice& c, std::ostream* out) { *out << c.chosenPoints << "pt"; }

class RightClickFont : public QtPresentationTest, public ::testing::WithParamInterface<FontChoice> {};

TEST_P(RightClickFont, MenuSetsTheFontParameter) {
    DialogDriver driver;
    driver.onNextModal([](QWidget* window) {
        auto* chooser = qobject_cast<QFontDialog*>(window);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), GetParam().chosenPoints));
        chooser->accept();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), menuBar()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(menuBar(), &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "&Font...");
    EXPECT_EQ(menu->actions()[1]->text(), "&Colors...");
    menu->actions()[0]->trigger();
    menu->hide();
    ProcessEvents();
    const std::string stored = WinQueryPresParam(bar_.menu, PP_FONTNAMESIZE).value_or("");
    EXPECT_EQ(stored.rfind(std::to_string(GetParam().shownPoints) + ".DejaVu Serif", 0), 0u) << stored;
    EXPECT_EQ(menuBar()->font().pointSize(), GetParam().shownPoints);
    EXPECT_EQ(g_changed, std::vector<ULONG>{PP_FONTNAMESIZE});
    EXPECT_EQ(driver.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RightClickFont, ::testing::Values(FontChoice{15, 15}, FontChoice{400, 72}));

// "Colors...": a slot of the list, "Change...", a colour: the slot's
// parameter holds it as blue, green, red, 0.
TEST_F(QtPresentationTest, RightClickMenuSetsAColourParameter) {
    DialogDriver driver;
    driver.onNextModal([](QWidget* window) {
        auto* list = window->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        const QList<QListWidgetItem*> rows = list->findItems(QStringLiteral("Menu background"), Qt::MatchStartsWith);
        ASSERT_EQ(rows.size(), 1);
        list->setCurrentItem(rows[0]);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == "&Change...") button->click();
        }
        EXPECT_EQ(rows[0]->text(), "Menu background");
        static_cast<QDialog*>(window)->reject();
    });
    driver.onNextModal([](QWidget* window) {
        auto* chooser = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), menuBar()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(menuBar(), &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu->actions()[1]->trigger();
    menu->hide();
    ProcessEvents();
    EXPECT_EQ(WinQueryPresParam(bar_.menu, PP_MENUBACKGROUNDCOLOR), Color(10, 20, 30));
    EXPECT_EQ(g_changed, std::vector<ULONG>{PP_MENUBACKGROUNDCOLOR});
    EXPECT_EQ(menuBar()->palette().color(QPalette::Active, QPalette::Window), QColor(10, 20, 30));
}

}  // namespace
}  // namespace pennant::test
