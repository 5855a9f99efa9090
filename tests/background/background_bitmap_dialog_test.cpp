// The Background Bitmap dialog, real and offscreen, driven as a person would.
#include "background/background_bitmap_dialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "pm/qt/qt_backends.h"
#include "pm/services.h"
#include "pm/window.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/fake_clock_services.h"
#include "support/fake_platform.h"
#include "support/offscreen_platform.h"

namespace pennant {
namespace {

// The bar is here only to own the dialog, so its client leaves every message to the default
// procedure.
MRESULT BarClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// The controls that make sense only for a tiled picture; they are expected to be enabled and
// disabled together.
constexpr USHORT kTilingControls[] = {IDC_TILE_COUNT, IDC_TILING_AS, IDC_FEWER_TILES, IDC_MORE_TILES};

// Opens the dialog over a bar window of its own. OffscreenPlatform is a base class, so it is set
// up before the constructor creates the window and is still there when the destructor destroys it.
class BackgroundBitmapDialogTest : public testing::Test, protected test::OffscreenPlatform {
  protected:
    BackgroundBitmapDialogTest() {
        state.bar.windows = WinCreateStdWindow("Pennant", BarClientProc, 1);
        state.settings.options.bitmapPath = "/opt/pennant/share/pennant/PENNANT.BMP";
    }
    ~BackgroundBitmapDialogTest() override { WinDestroyWindow(state.bar.windows.frame); }

    static void ExpectTiling(test::Dialog& d, bool enabled) {
        for (USHORT id : kTilingControls) EXPECT_EQ(d.enabled(id), enabled) << id;
    }

    test::DialogDriver driver;
    Program state;
};

TEST_F(BackgroundBitmapDialogTest, OpensWithTheStoredChoice) {
    struct Case {
        std::int32_t enabled;
        // The low six bits hold the tile count and the two above them the style. The count is kept
        // for styles that do not use it: 0x80 + 5 is scaled and still shows "5 x 5".
        std::int32_t style;
        USHORT checkedStyle;
        const char* count;
    } const cases[] = {
        {1, 0x43, IDC_STYLE_TILED, "3 x 3"},
        {0, 0x80 + 5, IDC_STYLE_SCALED, "5 x 5"},
        {1, 0x07, IDC_STYLE_NORMAL, "7 x 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        state.settings.options.bitmapEnabled = c.enabled;
        state.settings.options.bitmapStyle = c.style;
        // The script has to be queued before the dialog is shown, because ShowBackgroundBitmap
        // returns only after the dialog has closed. That is also why it may capture the locals by
        // reference.
        driver.onNextDialog([&](test::Dialog& d) {
            EXPECT_EQ(d.title(), "Pennant - Background Bitmap...");
            EXPECT_EQ(d.checked(IDC_DISPLAY_BITMAP), c.enabled == 1);
            for (USHORT id : {IDC_STYLE_NORMAL, IDC_STYLE_SCALED, IDC_STYLE_TILED}) {
                EXPECT_EQ(d.checked(id), id == c.checkedStyle) << id;
            }
            ExpectTiling(d, c.checkedStyle == IDC_STYLE_TILED);
            EXPECT_EQ(d.text(IDC_TILE_COUNT), c.count);
            EXPECT_EQ(d.text(IDC_BITMAP_PATH), "/opt/pennant/share/pennant/PENNANT.BMP");
            // While it is open the stored style holds the tile count only.
            EXPECT_EQ(state.settings.options.bitmapStyle, c.style & 0x3F);
            d.press(IDC_BITMAP_OK);
        });
        ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
        // A script still pending would mean that no dialog opened and that none of the checks
        // inside it ran.
        EXPECT_EQ(driver.pending(), 0u);
        EXPECT_EQ(state.settings.options.bitmapStyle, c.style);
        EXPECT_EQ(state.settings.options.bitmapEnabled, c.enabled);
    }
}

// Sets no style and so relies on a fresh Program starting at 3 x 3 tiled. Two presses make the
// count 5, stored as 0x40 + 5 = 0x45.
TEST_F(BackgroundBitmapDialogTest, PlusTwiceFromThreeByThreeStoresFiveTiles) {
    driver.onNextDialog([&](test::Dialog& d) {
        d.press(IDC_MORE_TILES);
        d.press(IDC_MORE_TILES);
        EXPECT_EQ(d.text(IDC_TILE_COUNT), "5 x 5");
        d.press(IDC_BITMAP_OK);
    });
    ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
    EXPECT_EQ(state.settings.options.bitmapStyle, 0x45);
}

TEST_F(BackgroundBitmapDialogTest, TileCountStaysWithinOneToThirtyTwo) {
    struct Case {
        std::int32_t style;
        USHORT button;
        const char* shown;
    } const cases[] = {
        {0x41, IDC_FEWER_TILES, "1 x 1"},
        {0x40 + 32, IDC_MORE_TILES, "32 x 32"},
        {0x40 + 2, IDC_FEWER_TILES, "1 x 1"},
        {0x40 + 31, IDC_MORE_TILES, "32 x 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        state.settings.options.bitmapStyle = c.style;
        driver.onNextDialog([&](test::Dialog& d) {
            d.press(c.button);
            // The second press runs into the limit in every case: from 2 the count goes to 1 and
            // stays there, from 31 it goes to 32 and stays there.
            d.press(c.button);
            EXPECT_EQ(d.text(IDC_TILE_COUNT), c.shown);
            d.press(IDC_BITMAP_OK);
        });
        ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
        // atoi stops at the first space, so "32 x 32" gives 32 and the stored style must be 0x40 +
        // 32 = 0x60.
        EXPECT_EQ(state.settings.options.bitmapStyle, 0x40 + std::atoi(c.shown));
    }
}

TEST_F(BackgroundBitmapDialogTest, TilingControlsFollowTheStyleAndOkStoresIt) {
    // Centred with a count of 4. The one press on the plus button below makes it 5, and the count
    // must survive the change to scaled, which gives 0x80 + 5.
    state.settings.options.bitmapStyle = 0x04;
    driver.onNextDialog([&](test::Dialog& d) {
        ExpectTiling(d, false);
        d.press(IDC_STYLE_TILED);
        ExpectTiling(d, true);
        // Pressed while tiled is chosen, as the button is disabled under the other styles.
        d.press(IDC_MORE_TILES);
        d.press(IDC_STYLE_SCALED);
        ExpectTiling(d, false);
        EXPECT_FALSE(d.checked(IDC_STYLE_TILED));
        d.press(IDC_DISPLAY_BITMAP);
        d.replace(IDC_BITMAP_PATH, "/home/me/sky.png");
        d.press(IDC_BITMAP_OK);
    });
    ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
    EXPECT_EQ(state.settings.options.bitmapStyle, 0x80 + 5);
    EXPECT_EQ(state.settings.options.bitmapEnabled, 1);
    EXPECT_EQ(state.settings.options.bitmapPath, "/home/me/sky.png");
}

TEST_F(BackgroundBitmapDialogTest, PathFieldTakesUpTo259Characters) {
    driver.onNextDialog([&](test::Dialog& d) {
        // 301 characters are entered and the first 259 are kept, the slash and 258 letters; a
        // longer path is cut, not refused.
        d.replace(IDC_BITMAP_PATH, "/" + std::string(300, 'p'));
        d.press(IDC_BITMAP_OK);
    });
    ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
    EXPECT_EQ(state.settings.options.bitmapPath, "/" + std::string(258, 'p'));
}

// Esc undoes the style, the tile count and the display switch, but not a path picked with Find
// File.
TEST_F(BackgroundBitmapDialogTest, EscKeepsTheStyleStoredWhenItOpened) {
    state.settings.options.bitmapEnabled = 1;
    state.settings.options.bitmapStyle = 0x43;
    // The chooser's answer has to be ready beforehand, because pressing Find File inside the
    // script opens the chooser at once.
    fileDialog.chooseNext("/srv/pictures/sky.bmp");
    driver.onNextDialog([&](test::Dialog& d) {
        d.press(IDC_MORE_TILES);
        d.press(IDC_STYLE_NORMAL);
        d.press(IDC_DISPLAY_BITMAP);
        d.press(IDC_FIND_BITMAP);
        d.pressEsc();
    });
    ShowBackgroundBitmap(state.settings.options, state.fileDialog, state.bar.windows.frame);
    // Leaving the option alone would not be enough: while the dialog is open it holds only the
    // count, so Esc has to write 0x43 back.
    EXPECT_EQ(state.settings.options.bitmapStyle, 0x43);
    EXPECT_EQ(state.settings.options.bitmapEnabled, 1);
    // A file chosen with Find File is taken at once, as the field shows it.
    EXPECT_EQ(state.settings.options.bitmapPath, "/srv/pictures/sky.bmp");
}

}  // namespace
}  // namespace pennant
