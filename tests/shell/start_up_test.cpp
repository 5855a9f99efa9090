// Start-up where its order matters, the one bar per configuration folder,
// and the Product Information dialog.
#include "shell/start_up.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>
#include <filesystem>

#include "bar_fixture.h"
#include "pm/dialog.h"
#include "shell/bar_operations.h"
#include "shell/product_information.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class StartUpTest : public BarTest {};

TEST_F(StartUpTest, WithoutAFileTheDefaultsComeFromTheDataFolder) {
    startBar();
    EXPECT_EQ(state->options.chimePath, dataFolder() + "/CHIME.WAV");
    EXPECT_EQ(state->options.bitmapPath, dataFolder() + "/PENNANT.BMP");
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(configFolder));
    EXPECT_EQ(state->startupQuiet, 0);
    // Every slot is blanked until a menu fills it.
    for (int k = 0; k < MAX_MENUS; ++k) {
        EXPECT_EQ(WinQueryMenuItem(state->bar.menu, MenuCommandId(k), 1)->hwndSubMenu, NULLHANDLE) << k;
    }
    EXPECT_EQ(hook.startedWith, (std::vector<HWND>{state->bar.frame}));
    EXPECT_EQ(hook.calls.back(), CurrentHookOptions(*state));
}

TEST_F(StartUpTest, SecondBarOnTheSameFolderIsRefusedAndTouchesNothing) {
    writeConfiguration([](State& s) { s.options.clockMode = CLOCK_TIME; });
    const std::string before = ReadWholeFile(iniPath());
    pm::FlockInstanceLock firstBar;
    ASSERT_TRUE(firstBar.acquire(configFolder));

    State second;
    EXPECT_EQ(PennantMain(second, {executable}), 1);
    EXPECT_EQ(second.bar.frame, NULLHANDLE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("already running"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(iniPath()), before);

    firstBar.release();
    startBar();
    EXPECT_EQ(state->options.clockMode, CLOCK_TIME);
}

struct ResizeCase {
    int barAtTop;
    bool resized;
};
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << (c.barAtTop ? "top" : "bottom"); }

class DesktopResize : public StartUpTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(DesktopResize, SizesEveryDesktopBelowATopBar) {
    writeConfiguration([](State& s) {
        s.options.resizeDesktopOnBoot = 1;
        s.options.barAtTop = GetParam().barAtTop;
    });
    tasks.add(0x100, "Desktop");
    tasks.add(0x200, "desktop");
    tasks.add(0x300, "Desktop");
    startBar();

    using Change = RecordingSwitchList::StateChange;
    const std::vector<Change> expected = {
        {0x100, SWP_MAXIMIZE}, {0x100, SWP_MOVE | SWP_SIZE}, {0x300, SWP_MAXIMIZE}, {0x300, SWP_MOVE | SWP_SIZE}};
    EXPECT_EQ(tasks.stateChanges, GetParam().resized ? expected : std::vector<Change>{});
}

INSTANTIATE_TEST_SUITE_P(TopAndBottom, DesktopResize, ::testing::Values(ResizeCase{1, true}, ResizeCase{0, false}));

TEST_F(StartUpTest, HiddenBarStillGoesToTheHookLibrary) {
    writeConfiguration([](State& s) {
        s.options.hideBar = 1;
        s.options.popupTrigger = POPUP_BUTTON3;
    });
    startBar();
    EXPECT_TRUE(WinQueryWindowPos(state->bar.frame).fl & SWP_HIDE);
    EXPECT_EQ(hook.startedWith, (std::vector<HWND>{state->bar.frame}));
    EXPECT_EQ(hook.calls.back().popupTrigger, POPUP_BUTTON3);
}

TEST_F(StartUpTest, ProductInformationShowsTheVersionCentredAndEndsOnAnyCommand) {
    startBar();
    DialogDriver driver;
    std::string title;
    std::string version;
    QFont font;
    SWP placed;
    driver.onNextDialog([&](Dialog& dialog) {
        title = dialog.title();
        version = dialog.text(202);
        font = dialog.control(202)->font();
        placed = WinQueryWindowPos(dialog.hwnd());
        dialog.press(DID_OK);
    });
    command(14);
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_EQ(title, "Product Information...");
    EXPECT_EQ(version, "Pennant - Version 1.84");
    EXPECT_TRUE(font.bold() && font.italic());
    EXPECT_EQ(placed.x, (state->screenWidth - placed.cx) / 2);
    EXPECT_EQ(placed.y, (state->screenHeight - placed.cy) / 2);

    // Esc is a command like any other: the result is still 1.
    driver.onNextDialog([](Dialog& dialog) { dialog.pressEsc(); });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, state->bar.client, ProductInformationDlgProc, DLG_PRODUCT_INFORMATION, nullptr),
              1u);
}

}  // namespace
}  // namespace pennant::test
