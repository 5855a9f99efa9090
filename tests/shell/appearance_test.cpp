// "Font..." and "Colors..." of a right click on the bar: a choice is stored
// in the options, the menu shows what is stored, and a save writes it.
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QMenuBar>

#include "appearance/menu_colors_dialog.h"
#include "bar/bar_menu_ids.h"
#include "bar_fixture.h"
#include "state/menu_appearance.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class AppearanceTest : public BarTest {
  protected:
    // Goes from the bar's window handle to the Qt widget behind it, so that a test can send it
    // real Qt events. It needs a started bar and gives null when the widget is not a QMenuBar.
    QMenuBar* menuBar() { return qobject_cast<QMenuBar*>(qt->windows.widgetOf(state->bar.windows.menu)); }
};

TEST_F(AppearanceTest, RightClickOffersFontAndColors) {
    startBar();
    // The event carries the point twice, in the widget's own coordinates and in those of the
    // screen. sendEvent() delivers it at once, and processEvents() then runs what it left in the
    // queue.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), menuBar()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(menuBar(), &click);
    QCoreApplication::processEvents();
    ASSERT_NE(state->shell.popupMenu, NULLHANDLE);
    EXPECT_EQ(itemIds(state->shell.popupMenu), (std::vector<USHORT>{ID_MENU_FONT, ID_MENU_COLORS}));
    // Closes the pop-up so that it is not still open when the bar is taken down.
    if (QWidget* shown = QApplication::activePopupWidget()) shown->close();
}

TEST_F(AppearanceTest, ChosenFontIsStoredShownAndSaved) {
    startBar();
    const int before = state->bar.metrics.barHeight;
    DialogDriver driver;
    // The answer must be in place before the command, because the chooser runs inside command(),
    // which returns after it has closed.
    driver.onNextModal([](QWidget* window) {
        auto* chooser = qobject_cast<QFontDialog*>(window);
        // A failed ASSERT in here leaves just the lambda; the test itself goes on.
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 30));
        chooser->accept();
    });
    command(ID_MENU_FONT);
    // Shows that the chooser did open. Without this, a handler that never ran would take its
    // checks with it unnoticed.
    EXPECT_EQ(driver.pending(), 0u);
    const std::string font = state->settings.options.menuFont.str();
    // rfind() from position 0 tests for a prefix: size, dot and face must match, and more may
    // follow the face.
    EXPECT_EQ(font.rfind("30.DejaVu Serif", 0), 0u) << font;
    EXPECT_EQ(WinQueryPresParam(state->bar.windows.menu, PP_FONTNAMESIZE), font);
    EXPECT_GT(state->bar.metrics.barHeight, before);

    // A cancel changes nothing.
    driver.onNextModal([](QWidget* window) { static_cast<QDialog*>(window)->reject(); });
    command(ID_MENU_FONT);
    EXPECT_EQ(state->settings.options.menuFont.str(), font);

    command(ID_SAVE_CONFIGURATION);
    // The bar goes first, since reloadConfiguration() starts another Program on the same instance
    // lock.
    stopBar();
    EXPECT_EQ(reloadConfiguration()->settings.options.menuFont.str(), font);
}

// The list shows the colours this platform's menus show, stored ones with
// their value; "Change..." and "Default" change the stored colour and the
// menu at once. A colour the list does not show is kept as loaded.
TEST_F(AppearanceTest, ColorsAreChangedAndGivenBackInTheOptions) {
    // Positions in menuColors. The first two have a line in the list; the third has none and is
    // there to show that its stored value survives.
    constexpr int kMenuText = 14, kMenuBackground = 15, kActiveTitle = 10;
    writeConfiguration([](Program& s) {
        s.settings.options.menuColors[kMenuBackground] = 0x102030;
        s.settings.options.menuColors[kActiveTitle] = 0x050505;
    });
    startBar();
    DialogDriver driver;
    driver.onNextDialog([&](Dialog& d) {
        const std::vector<std::string> lines = d.lines(IDC_COLOR_LIST);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Menu background  #102030"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Menu text (default)"), 1);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.rfind("Active title", 0) == 0; }),
                  0);
        // Searches the lines as they were when the dialog opened. An old text therefore still
        // finds its row after the row has changed, as the check for "#ff0000" below needs.
        const auto lineOf = [&](const std::string& text) {
            return int(std::find(lines.begin(), lines.end(), text) - lines.begin());
        };
        // Queued from within the first dialog's handler, because the press of "Change..." opens
        // the chooser on top of that dialog and waits for it.
        driver.onNextModal([](QWidget* window) {
            auto* chooser = qobject_cast<QColorDialog*>(window);
            ASSERT_NE(chooser, nullptr);
            chooser->setCurrentColor(QColor(255, 0, 0));
            chooser->accept();
        });
        d.select(IDC_COLOR_LIST, lineOf("Menu text (default)"));
        d.press(IDC_CHANGE_COLOR);
        // Colours are stored as 0xRRGGBB, so red 255 with green and blue 0 becomes 0xFF0000.
        EXPECT_EQ(state->settings.options.menuColors[kMenuText], 0xFF0000);
        EXPECT_EQ(WinQueryPresParam(state->bar.windows.menu, PP_MENUFOREGROUNDCOLOR), ColorToPresParam(0xFF0000));
        EXPECT_EQ(d.lines(IDC_COLOR_LIST)[std::size_t(lineOf("Menu text (default)"))], "Menu text  #ff0000");

        d.select(IDC_COLOR_LIST, lineOf("Menu background  #102030"));
        d.press(IDC_DEFAULT_COLOR);
        EXPECT_EQ(state->settings.options.menuColors[kMenuBackground], COLOR_NOT_SET);
        // Going back to the default takes the colour off the menu altogether, rather than setting
        // it to some default value.
        EXPECT_FALSE(WinQueryPresParam(state->bar.windows.menu, PP_MENUBACKGROUNDCOLOR).has_value());
        d.press(DID_OK);
    });
    command(ID_MENU_COLORS);
    EXPECT_EQ(driver.pending(), 0u);

    command(ID_SAVE_CONFIGURATION);
    stopBar();
    const auto reloaded = reloadConfiguration();
    EXPECT_EQ(reloaded->settings.options.menuColors[kMenuText], 0xFF0000);
    EXPECT_EQ(reloaded->settings.options.menuColors[kMenuBackground], COLOR_NOT_SET);
    // This value went through a load, the dialog and a save without having been on display.
    EXPECT_EQ(reloaded->settings.options.menuColors[kActiveTitle], 0x050505);
}

}  // namespace
}  // namespace pennant::test
