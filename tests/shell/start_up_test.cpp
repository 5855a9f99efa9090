// Start-up where its order matters, the one bar per configuration folder,
// and the Product Information dialog.
#include "shell/start_up.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFont>
#include <QWidget>
#include <filesystem>
#include <set>

#include "bar/bar_operations.h"
#include "bar_fixture.h"
#include "pm/dialog.h"
#include "pm/tray.h"
#include "shell/product_information.h"
#include "shell/program.h"
#include "support/dialog_driver.h"

namespace pennant::test {
namespace {

class StartUpTest : public BarTest {};

TEST_F(StartUpTest, WithoutAFileTheDefaultsComeFromTheDataFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    startBar();
    EXPECT_EQ(state->settings.options.chimePath, dataFolder() + "/CHIME.WAV");
    EXPECT_EQ(state->settings.options.bitmapPath, dataFolder() + "/PENNANT.BMP");
    // The process's current folder is the caller's; nothing needs it to move.
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_EQ(state->launch.startupQuiet, 0);
    // Every slot is blanked until a menu fills it.
    for (int k = 0; k < MAX_MENUS; ++k) {
        EXPECT_EQ(WinQueryMenuItem(state->bar.windows.menu, MenuCommandId(k), 1)->hwndSubMenu, NULLHANDLE) << k;
    }
    EXPECT_EQ(hook.startedWith, (std::vector<HWND>{state->bar.windows.frame}));
    // The hook is told the defaults: at the top, kept on top, the pop-up on
    // the chord, and the height the bar's window has.
    const LONG height = WinQueryWindowPos(state->bar.windows.frame).cy;
    EXPECT_GT(height, 0);
    EXPECT_EQ(hook.calls.back(), (pm::HookOptions{1, height, 1, 1, WM_CHORD}));
}

// The shipped chime and picture are kept by name, so a PENNANT.INI written
// by a bar run from its build tree names the installed files once the
// package is installed and the build tree is gone.
TEST_F(StartUpTest, DefaultFilesFollowTheProgramToWhereverItIsInstalled) {
    const std::string buildTree = home / "build";
    executable = buildTree + "/bin/pennant";
    writeConfiguration([](Program&) {});
    const std::string saved = ReadWholeFile(iniPath());
    EXPECT_EQ(saved.find(buildTree), std::string::npos) << saved;
    EXPECT_NE(saved.find("\xFA"
                         "CHIME.WAV\xFA"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("\xFA"
                         "PENNANT.BMP\xFA"),
              std::string::npos)
        << saved;

    executable = home / "prefix/bin/pennant";
    startBar();
    EXPECT_EQ(state->settings.options.chimePath, dataFolder() + "/CHIME.WAV");
    EXPECT_EQ(state->settings.options.bitmapPath, dataFolder() + "/PENNANT.BMP");
}

// A file written before names the shipped files by their full path. One
// that is no longer there gives way to the installed copy; any other path,
// there or not, is the user's own and is kept.
TEST_F(StartUpTest, AStoredDefaultThatIsGoneFallsBackToTheInstalledOne) {
    const std::string mine = home / "mine.wav";
    WriteWholeFile(mine, "RIFF");
    const std::string otherInstall = home / "other/share/pennant/CHIME.WAV";
    std::filesystem::create_directories(home / "other/share/pennant");
    WriteWholeFile(otherInstall, "RIFF");
    struct Case {
        std::string stored;
        std::string loaded;
    } cases[] = {
        {"/gone/build/share/pennant/CHIME.WAV", dataFolder() + "/CHIME.WAV"},
        {"CHIME.WAV", dataFolder() + "/CHIME.WAV"},
        {otherInstall, otherInstall},
        {mine, mine},
        {"/gone/mine.wav", "/gone/mine.wav"},
        {"/gone/share/pennant/OTHER.WAV", "/gone/share/pennant/OTHER.WAV"},
    };
    writeConfiguration([](Program& s) { s.settings.options.chimePath = "/marker/chime.wav"; });
    const std::string written = ReadWholeFile(iniPath());
    for (const Case& c : cases) {
        // The path as an older bar wrote it, byte for byte.
        std::string old = written;
        old.replace(old.find("/marker/chime.wav"), std::string("/marker/chime.wav").size(), c.stored);
        WriteWholeFile(iniPath(), old);
        const auto loaded = reloadConfiguration();
        EXPECT_EQ(loaded->settings.options.chimePath, c.loaded) << c.stored;
    }
}

TEST_F(StartUpTest, SecondBarOnTheSameFolderIsRefusedAndTouchesNothing) {
    writeConfiguration([](Program& s) { s.settings.options.clockMode = CLOCK_TIME; });
    const std::string before = ReadWholeFile(iniPath());
    pm::FlockInstanceLock firstBar;
    ASSERT_EQ(firstBar.acquire(configFolder).outcome, InstanceLockResult::TAKEN);

    Program second;
    EXPECT_EQ(PennantMain(second, {executable}), 1);
    EXPECT_EQ(second.bar.windows.frame, NULLHANDLE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("already running"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(iniPath()), before);

    firstBar.release();
    startBar();
    EXPECT_EQ(state->settings.options.clockMode, CLOCK_TIME);
}

// A lock that cannot be taken proves nothing about other bars: this one
// says so and ends as a second bar would.
class UntakableLock : public StartUpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UntakableLock, EndsWithoutTouchingTheConfiguration) {
    writeConfiguration([](Program& s) { s.settings.options.clockMode = CLOCK_TIME; });
    const std::string before = ReadWholeFile(iniPath());
    const std::string lockPath = configFolder + "/pennant.lock";
    const std::string kind = GetParam();
    unlink(lockPath.c_str());  // the file the last bar left
    if (kind == "folder") {
        ASSERT_EQ(mkdir(lockPath.c_str(), 0700), 0);
    } else {
        const std::string target = kind == "link" ? home / "elsewhere.lock" : home / "missing/elsewhere.lock";
        if (kind == "link") WriteWholeFile(target, "");
        ASSERT_EQ(symlink(target.c_str(), lockPath.c_str()), 0);
    }

    Program second;
    EXPECT_EQ(PennantMain(second, {executable}), 1);
    EXPECT_EQ(second.bar.windows.frame, NULLHANDLE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find(lockPath), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("ends without changing"), std::string::npos) << boxes.shown[0].text;
    EXPECT_EQ(ReadWholeFile(iniPath()), before);
}

INSTANTIATE_TEST_SUITE_P(LockPaths, UntakableLock, ::testing::Values("folder", "link", "dangling_link"));

// A save killed half-way leaves its temporary copy; the next start clears
// those away and nothing else.
TEST_F(StartUpTest, LeftoverSaveCopiesAreRemovedAndNothingElse) {
    writeConfiguration([](Program& s) { s.settings.options.clockMode = CLOCK_TIME; });
    const std::string before = ReadWholeFile(iniPath());
    const auto at = [&](const std::string& name) { return configFolder + "/" + name; };
    for (const char* name :
         {".PENNANT.INI.a1B2c3", ".PENNANT.INI.ZZZZZZ", ".PENNANT.INI.short", ".PENNANT.INI.toolong1",
          ".PENNANT.INI.ab-cde", ".OTHER.INI.abcdef", "PENNANT.INI.abcdef", ".PENNANT.INI.nobody"})
        WriteWholeFile(at(name), "partial");
    ASSERT_EQ(symlink(iniPath().c_str(), at(".PENNANT.INI.linked").c_str()), 0);
    ASSERT_EQ(mkdir(at(".PENNANT.INI.folder").c_str(), 0700), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(at(".PENNANT.INI.nobody").c_str(), 65534, 65534), 0);
    }

    startBar();

    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(configFolder))
        left.insert(entry.path().filename().string());
    std::set<std::string> kept = {"PENNANT.INI",           "pennant.lock",        ".PENNANT.INI.short",
                                  ".PENNANT.INI.toolong1", ".PENNANT.INI.ab-cde", ".OTHER.INI.abcdef",
                                  "PENNANT.INI.abcdef",    ".PENNANT.INI.linked", ".PENNANT.INI.folder"};
    if (root) kept.insert(".PENNANT.INI.nobody");
    EXPECT_EQ(left, kept);
    EXPECT_EQ(ReadWholeFile(iniPath()), before);
    EXPECT_EQ(state->settings.options.clockMode, CLOCK_TIME);
}

struct ResizeCase {
    int barAtTop;
    bool resized;
};
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << (c.barAtTop ? "top" : "bottom"); }

class DesktopResize : public StartUpTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(DesktopResize, SizesEveryDesktopBelowATopBar) {
    writeConfiguration([](Program& s) {
        s.settings.options.resizeDesktopOnBoot = 1;
        s.settings.options.barAtTop = GetParam().barAtTop;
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
    writeConfiguration([](Program& s) {
        s.settings.options.hideBar = 1;
        s.settings.options.popupTrigger = POPUP_BUTTON3;
    });
    startBar();
    EXPECT_TRUE(WinQueryWindowPos(state->bar.windows.frame).fl & SWP_HIDE);
    EXPECT_EQ(hook.startedWith, (std::vector<HWND>{state->bar.windows.frame}));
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
    EXPECT_EQ(placed.x, (state->bar.metrics.screenWidth - placed.cx) / 2);
    EXPECT_EQ(placed.y, (state->bar.metrics.screenHeight - placed.cy) / 2);

    // Esc is a command like any other: the result is still 1.
    driver.onNextDialog([](Dialog& dialog) { dialog.pressEsc(); });
    EXPECT_EQ(
        WinDlgBox(HWND_DESKTOP, state->bar.windows.client, ProductInformationDlgProc, DLG_PRODUCT_INFORMATION, nullptr),
        1u);
}

// The tray at the platform seam: what the bar asks of it, and whether the
// bar's frame still stood when it was taken away.
class RecordingTray : public pm::TrayService {
  public:
    std::vector<HWND> shownIn;
    int hidden = 0;
    bool frameStoodAtHide = false;
    void show(HWND barFrame) override { shownIn.push_back(barFrame); }
    void hide() override {
        ++hidden;
        frameStoodAtHide = !shownIn.empty() && WinQueryWindowPos(shownIn.back()).cx > 0;
    }
};

TEST_F(StartUpTest, TrayIsShownUnlessSwitchedOffAndGoesBeforeTheBarsFrame) {
    struct Case {
        const char* what;
        std::int32_t trayEnabled;
        bool shown;
    };
    for (const Case& c : {Case{"on", 1, true}, Case{"off", 0, false}}) {
        writeConfiguration([&](Program& program) { program.settings.options.trayEnabled = c.trayEnabled; });
        RecordingTray tray;
        rewire([&](pm::Services& wired) { wired.tray = &tray; });
        startBar();
        EXPECT_EQ(tray.shownIn.size(), c.shown ? 1u : 0u) << c.what;
        if (c.shown) {
            EXPECT_EQ(tray.shownIn.front(), state->bar.windows.frame) << c.what;
        }
        stopBar();
        state.reset();
        EXPECT_EQ(tray.hidden, 1) << c.what;
        if (c.shown) {
            EXPECT_TRUE(tray.frameStoodAtHide) << "its icons must leave the window before it goes";
        }
        rewire([](pm::Services& wired) { wired.tray = nullptr; });
    }
}

}  // namespace
}  // namespace pennant::test
