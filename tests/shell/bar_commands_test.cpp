// The bar's command table where it touches the file, the launcher and the
// session's end.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "background/background_bitmap_dialog.h"
#include "bar_fixture.h"
#include "shell/program.h"
#include "state/configuration.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class BarCommands : public BarTest {};

TEST_F(BarCommands, OnlyIdsOfItemSlotsLaunch) {
    writeConfiguration([](Program& s) { AddMenu(s, "~Apps", {"~Editor"}); });
    startBar();
    // Gives a launched program a window in the switch list, as a real one would get.
    sessions.onStart = [this] { tasks.add(0x500, "Editor"); };

    // 100, 200 and 700 are the ids of pull-downs themselves. 125 lies past the item slots of the
    // first menu and 825 past the last menu, while 101 below is the first item of the first menu.
    for (const USHORT id : {125, 825, 100, 200, 700}) {
        command(id);
        EXPECT_TRUE(sessions.started.empty()) << id;
    }
    // An id without a slot is passed over in silence, with result 0 and no message box.
    EXPECT_EQ(command(125), 0u);
    EXPECT_TRUE(boxes.shown.empty());

    command(101);
    EXPECT_EQ(sessions.started.size(), 1u);
}

TEST_F(BarCommands, ExitLeavesTheFileAndCloseWritesIt) {
    // An empty change still saves, so there is a file whose bytes can be compared.
    writeConfiguration([](Program&) {});
    const std::string before = ReadWholeFile(iniPath());

    startBar();
    command(18);  // confirmOnClose 1 -> 0, in memory only
    command(11);
    // True means that the loop ended by itself and not by the guard timer.
    EXPECT_TRUE(runLoop());
    stopBar();
    EXPECT_EQ(ReadWholeFile(iniPath()), before);

    startBar();
    // The first run left the file alone, so the option is loaded as 1 again and this turns it to
    // 0. That value in the file later proves that closing saved it.
    command(18);
    WinPostMsg(state->bar.windows.client, WM_CLOSE, 0, 0);
    EXPECT_TRUE(runLoop());
    stopBar();
    EXPECT_EQ(reloadConfiguration()->settings.options.confirmOnClose, 0);
}

// The session's end (SIGTERM, SIGHUP) and a terminal's Ctrl+C each close the
// bar the saving way.
class EndingSignal : public BarTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, SavesAndQuits) {
    startBar();
    command(24);  // forceOnTop 1 -> 0
    // raise() returns after the signal's handler has run, and the closing itself then happens in
    // the message loop. The bar must be up first, because unhandled these signals would end the
    // test process.
    std::raise(GetParam());
    EXPECT_TRUE(runLoop());
    stopBar();
    EXPECT_EQ(reloadConfiguration()->settings.options.forceOnTop, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Gives "TERM", "HUP" and "INT", which fit the letters, digits and
                             // underscores allowed in a test name.
                             return std::string(sigabbrev_np(info.param));
                         });

TEST_F(BarCommands, SaveMenuConfigurationConfirmsOnlyWhatWasWritten) {
    startBar();
    command(17);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The current user menu configuration has been successfully saved!");
    EXPECT_EQ(boxes.shown[0].title, "Pennant - Save Menu Configuration");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_INFORMATION | MB_OK);
    EXPECT_EQ(boxes.shown[0].owner, state->bar.windows.client);
    EXPECT_TRUE(std::filesystem::is_regular_file(iniPath()));

    // A folder in the file's place cannot be replaced: only the error box.
    std::filesystem::remove(iniPath());
    // A file cannot be renamed or written over a directory, which makes the save fail even for a
    // user with full rights.
    std::filesystem::create_directory(iniPath());
    boxes.shown.clear();
    command(17);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaveErrorText);
}

TEST_F(BarCommands, MoveAndForceOnTopTellTheHookLibrary) {
    startBar();
    const LONG height = state->bar.metrics.barHeight;
    command(13);
    EXPECT_EQ(state->settings.options.barAtTop, 0);
    // Window positions count upwards from the bottom of the screen. At the bottom the bar sits one
    // pixel below the edge, and at the top one pixel above it.
    EXPECT_EQ(WinQueryWindowPos(state->bar.windows.frame).y, -1);
    EXPECT_EQ(hook.calls.back().barAtTop, 0);

    command(13);
    EXPECT_EQ(WinQueryWindowPos(state->bar.windows.frame).y, state->bar.metrics.screenHeight - height + 1);
    command(24);
    // The whole record is compared: back at the top, the height unchanged, and a 0 for force on
    // top, which command 24 has just turned off.
    EXPECT_EQ(hook.calls.back(), (pm::HookOptions{1, height, 0, 1, WM_CHORD}));
}

TEST_F(BarCommands, BackgroundBitmapAppliesAtStartAndAfterTheDialogHoweverItEnded) {
    writeConfiguration([](Program& s) {
        s.settings.options.bitmapEnabled = 1;
        s.settings.options.bitmapPath = "/srv/pictures/sky.bmp";
    });
    startBar();
    DESKTOP tiled;
    tiled.fl = SDT_LOADFILE | SDT_TILE;
    tiled.lTileCount = 3;
    tiled.szFile = "/srv/pictures/sky.bmp";
    EXPECT_EQ(background.records, std::vector<DESKTOP>{tiled});
    background.finish();  // the picture is up

    DialogDriver driver;
    driver.onNextDialog([](Dialog& d) { d.pressEsc(); });
    command(21);
    // Lets the running change of the background end before the next command asks for another.
    background.finish();
    DESKTOP removal;
    removal.fl = SDT_DESTROY;
    // Leaving the dialog with Esc still takes the picture down and puts it up again from the
    // unchanged options.
    EXPECT_EQ(background.records, (std::vector<DESKTOP>{tiled, removal, tiled}));

    driver.onNextDialog([](Dialog& d) {
        // The option was on, so this press turns it off, and the removal is not followed by a new
        // picture.
        d.press(IDC_DISPLAY_BITMAP);
        d.press(IDC_BITMAP_OK);
    });
    command(21);
    EXPECT_EQ(background.records, (std::vector<DESKTOP>{tiled, removal, tiled, removal}));
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace pennant::test
