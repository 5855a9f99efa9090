// The menu's presentation parameters: kept exactly and shown as font and
// palette; the right click on the bar, and the font and colour choosers.
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>

#include "pm/choosers.h"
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

MRESULT (*g_previousClientProc)(HWND, ULONG, MPARAM, MPARAM) = nullptr;
int g_contextMenus = 0;

MRESULT ContextRecorder(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTEXTMENU) ++g_contextMenus;
    return g_previousClientProc(hwnd, msg, mp1, mp2);
}

// What a right click offers is the bar's own: the platform only tells the
// bar's client, and shows no menu of its own.
TEST_F(QtPresentationTest, RightClickTellsTheBarsClient) {
    g_contextMenus = 0;
    g_previousClientProc = WinSubclassWindow(bar_.client, ContextRecorder);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), menuBar()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(menuBar(), &click);
    ProcessEvents();
    EXPECT_EQ(g_contextMenus, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The font chooser hands back the chosen font as a presentation font,
// within the sizes a bar can show, and starts at the window's own font when
// none is stored.
struct FontChoice {
    int chosenPoints;
    int shownPoints;
};
void PrintTo(const FontChoice& c, std::ostream* out) { *out << c.chosenPoints << "pt"; }

class FontChooser : public QtPresentationTest, public ::testing::WithParamInterface<FontChoice> {};

TEST_P(FontChooser, GivesThePresentationFont) {
    WinSetPresParam(bar_.menu, PP_FONTNAMESIZE, "11.DejaVu Sans");
    DialogDriver driver;
    driver.onNextModal([](QWidget* window) {
        auto* chooser = qobject_cast<QFontDialog*>(window);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->currentFont().pointSize(), 11);
        chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), GetParam().chosenPoints));
        chooser->accept();
    });
    const std::string chosen = WinFontDlg(bar_.frame, bar_.menu, "").value_or("");
    EXPECT_EQ(chosen.rfind(std::to_string(GetParam().shownPoints) + ".DejaVu Serif", 0), 0u) << chosen;
    EXPECT_EQ(driver.pending(), 0u);

    driver.onNextModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    EXPECT_EQ(WinFontDlg(bar_.frame, bar_.menu, chosen), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontChooser, ::testing::Values(FontChoice{15, 15}, FontChoice{400, 72}));

// The colour chooser starts at the colour it is given and hands back the
// chosen one as red * 65536 + green * 256 + blue; only colours with a place
// in a palette show.
TEST_F(QtPresentationTest, ColorChooserGivesRedGreenBlue) {
    DialogDriver driver;
    driver.onNextModal([](QWidget* window) {
        auto* chooser = qobject_cast<QColorDialog*>(window);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->currentColor(), QColor(0x40, 0x30, 0x20));
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
    });
    EXPECT_EQ(WinColorDlg(bar_.frame, "Menu background", 0x403020), 10 * 65536 + 20 * 256 + 30);
    EXPECT_TRUE(WinQueryColorShown(PP_MENUBACKGROUNDCOLOR));
    EXPECT_FALSE(WinQueryColorShown(PP_ACTIVETEXTBGNDCOLOR));
}

}  // namespace
}  // namespace pennant::test
