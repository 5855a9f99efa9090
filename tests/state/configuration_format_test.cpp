// Files as other versions wrote them, files that stop early, and what the
// bar and the hook library are given as start-up applies the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "configuration_fixture.h"
#include "shell/apply_configuration.h"
#include "shell/program.h"
#include "state/configuration.h"

namespace pennant::test {
namespace {

// The rows up to the colours, with one menu of two items.
IniText RowsToTheColours(char delimiter, const std::string& lineEnd, const std::string& font) {
    IniText ini(delimiter, lineEnd);
    // The first row holds the clock mode, 102, and 1 for a bar at the top. The next number is the
    // count of menus; each menu then has its name, its item count and the items.
    ini.line("102 1").number(1);
    ini.str("~Apps").number(2);
    ini.str("~Editor").str("C:\\OS2\\E.EXE").str("[File]").str("C:\\").number(ITEM_OS2 | ITEM_WINDOWED);
    // An item is four strings and a number of flags. Four empty strings with flags 0 are how a
    // separator is stored.
    ini.str("").str("").str("").str("").number(0);
    ini.str(font);
    // The second number selects the menu titles, the third switches the bitmap on and 130 is its
    // style. The path follows the style, so a file cut between them has a style without a path.
    ini.number(0).number(1).number(1).number(130).str("C:\\PENNANT\\WALL.BMP");
    ini.colors({{0, 0x00FF00}});
    return ini;
}

using FormatTest = ConfigurationTest;

// Delimiter and line end both differ from the IniText defaults here. The checks run from the first
// row to the last, so a reader that loses its place in a quoted string or at a CR shows up in the
// rows after it.
TEST_F(FormatTest, EarlierDoubleQuoteFormatWithCrLfLoadsCompletely) {
    IniText ini = RowsToTheColours('"', "\r\n", "");
    ini.number(1).number(1).number(0).number(1);  // launch the startup list, entry (0, 1)
    ini.number(0).str("C:\\PENNANT\\BELL.WAV");
    // The second number is the repeat time in seconds, the third is forceOnTop and the last is the
    // count of reminders that follow, here one.
    ini.line("1 30 1 1");
    // A reminder row is hour, minute, month, day, year and flags. Month and day count from 0 and
    // the year from 1900, so 9 30 5 14 126 is 09:30 on 15 June 2026. Its text and its sound file
    // follow as two strings.
    ini.line("9 30 5 14 126 34").str("Dentist").str("C:\\SND\\A.WAV");
    ini.line("0 1").number(1049);
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    const Program& s = *state_;
    EXPECT_EQ(s.settings.options.clockMode, 102);
    // Counts are checked with ASSERT because the lines below index by them; going on after a wrong
    // count could reach items that were not loaded.
    ASSERT_EQ(s.settings.menuCount, 1);
    EXPECT_EQ(s.settings.menus[0].name, "~Apps");
    ASSERT_EQ(s.settings.menus[0].itemCount, 2);
    EXPECT_EQ(s.settings.itemAt(0, 0)->name, "~Editor");
    EXPECT_EQ(s.settings.itemAt(0, 0)->arguments, "[File]");
    EXPECT_EQ(s.settings.itemAt(0, 0)->directory, "C:\\");
    EXPECT_TRUE(s.settings.itemAt(0, 1)->isSeparator());
    EXPECT_TRUE(s.settings.options.menuFont.empty());
    EXPECT_EQ(s.settings.options.bitmapStyle, 130);
    EXPECT_EQ(s.settings.options.bitmapPath, "C:\\PENNANT\\WALL.BMP");
    EXPECT_EQ(s.settings.options.menuColors[0], 0x00FF00);
    EXPECT_EQ(s.settings.options.launchStartupList, 1);
    ASSERT_EQ(s.settings.startupCount, 1);
    EXPECT_EQ(s.settings.startupList[0].itemIndex, 1);
    EXPECT_EQ(s.settings.options.chimeEnabled, 0);
    EXPECT_EQ(s.settings.options.chimePath, "C:\\PENNANT\\BELL.WAV");
    EXPECT_EQ(s.settings.options.reminderRepeatSeconds, 30);
    ASSERT_EQ(s.settings.reminders.count, 1);
    EXPECT_EQ(s.settings.reminders.entries[0]->text, "Dentist");
    EXPECT_EQ(s.settings.reminders.entries[0]->flags, 34);
    EXPECT_EQ(s.settings.reminders.entries[0]->year, 126);
    EXPECT_EQ(s.settings.options.popupEnabled, 1);
    EXPECT_EQ(s.settings.options.popupTrigger, 1049);
}

// Ours and the earlier double-quote form with CR LF line ends.
TEST_F(FormatTest, FileEndingAfterTheColoursKeepsTheDefaultsOfTheRest) {
    for (const auto& [delimiter, lineEnd] : {std::pair{'\xFA', "\n"}, std::pair{'"', "\r\n"}}) {
        SCOPED_TRACE(delimiter == '"' ? "double quotes" : "0xFA");
        restart();
        // This has to come after restart, which creates a new Program. The path stands for a
        // default set before loading and must still be there when the file stops short of the
        // chime rows.
        state_->settings.options.chimePath = "/usr/share/pennant/CHIME.WAV";
        writeConfig(RowsToTheColours(delimiter, lineEnd, "").bytes());

        LoadAndApplyConfiguration(*state_);

        const BarOptions& o = state_->settings.options;
        EXPECT_EQ(state_->settings.menus[0].itemCount, 2);
        EXPECT_EQ(state_->settings.itemAt(0, 0)->directory, "C:\\");
        EXPECT_EQ(o.bitmapPath, "C:\\PENNANT\\WALL.BMP");
        EXPECT_EQ(o.menuColors[0], 0x00FF00);
        EXPECT_EQ(o.launchStartupList, 0);
        EXPECT_EQ(state_->settings.startupCount, 0);
        EXPECT_EQ(o.chimeEnabled, 1);
        EXPECT_EQ(o.chimePath, "/usr/share/pennant/CHIME.WAV");
        EXPECT_EQ(state_->settings.reminders.count, 0);
        EXPECT_EQ(o.hideBar, 0);
        EXPECT_EQ(o.popupEnabled, 1);
        EXPECT_EQ(o.popupTrigger, 1040);
        EXPECT_EQ(o.forceOnTop, 1);
        // Placed, then told at the end; the desktop options never came.
        EXPECT_EQ(hook_.calls.size(), 2u);
    }
}

// A file that ends between a number and the string after it: the string
// keeps its default instead of becoming empty.
TEST_F(FormatTest, PathsAfterTheEndKeepTheirDefaults) {
    const std::string bitmap = "/usr/share/pennant/PENNANT.BMP";
    const std::string chime = "/usr/share/pennant/CHIME.WAV";
    IniText endsAfterBitmapStyle;
    // The numbers after the empty font end with bitmapEnabled 1 and style 67, and the file stops
    // where the bitmap path would begin.
    endsAfterBitmapStyle.line("104 1").number(0).str("").number(1).number(1).number(1).number(67);
    IniText endsAfterChimeEnabled = RowsToTheColours('\xFA', "\n", "");
    // These three numbers are the startup list switch, its count of 0 and chimeEnabled 0. The
    // chime path is the next row, so chimeEnabled changes to 0 while the path stays.
    endsAfterChimeEnabled.number(0).number(0).number(0);
    const struct {
        std::string bytes;
        std::string bitmapPath;
        int chimeEnabled;
    } cases[] = {{endsAfterBitmapStyle.bytes(), bitmap, 1},
                 {endsAfterChimeEnabled.bytes(), "C:\\PENNANT\\WALL.BMP", 0}};
    for (const auto& c : cases) {
        restart();
        state_->settings.options.bitmapPath = bitmap;
        state_->settings.options.chimePath = chime;
        writeConfig(c.bytes);
        LoadAndApplyConfiguration(*state_);
        EXPECT_EQ(state_->settings.options.bitmapEnabled, 1);
        EXPECT_EQ(state_->settings.options.bitmapPath, c.bitmapPath);
        EXPECT_EQ(state_->settings.options.chimeEnabled, c.chimeEnabled);
        EXPECT_EQ(state_->settings.options.chimePath, chime);
    }
}

TEST_F(FormatTest, FileEndingBeforeTheMenuTitlesLeavesThemAlone) {
    IniText ini;
    // The rows are no menus, an empty font and one more number. The number that selects the menu
    // titles would be next.
    ini.line("104 1").number(0).str("").number(1);
    writeConfig(ini.bytes());
    // The text differs from both the full title and the short one, so a load that set either of
    // them would be noticed.
    windows_->setMenuItemText(state_->bar.windows.menu, 10, "untouched");

    LoadAndApplyConfiguration(*state_);

    EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 10), "untouched");
    EXPECT_EQ(state_->settings.options.bitmapStyle, 67);
}

// Numbers too large for their field are cut down to its width instead of being refused or clamped.
TEST_F(FormatTest, ValuesAreKeptModuloTheirWidth) {
    IniText ini;
    ini.line("104 1").number(1).str("M").number(257);  // 257 items is 1
    // 1030 is 4 * 256 + 6, so the flags come back as 6.
    ini.str("A").str("").str("").str("").number(1030);
    ini.str("").line("1").line("0").line("0").line("67").str("");
    // Colour 2 is 0xFFFFFFFF, which becomes -1 in a signed 32-bit field.
    ini.colors({{0, 1}, {1, 0}, {2, 4294967295LL}});
    ini.line("0").line("0").line("1").str("");
    // The row asks for 31 December 2025 with hour 300, minute -1 and flags 511. Flags 511 leave
    // 255. Hour 44 and minute 255 add up to 48 hours and 15 minutes, which moves the date on by
    // two days.
    ini.line("0 60 1 1").line("300 -1 11 30 125 511").str("t").str("");
    ini.line("0 1").line("1040");
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    ASSERT_EQ(state_->settings.menus[0].itemCount, 1);
    EXPECT_EQ(state_->settings.itemAt(0, 0)->flags, 6);
    const Reminder& r = *state_->settings.reminders.entries[0];
    // Hour 300 is 44 and minute -1 is 255, which then carry past 31 December
    // 2025 into 00:15 on 2 January 2026.
    EXPECT_EQ((std::vector<int>{r.year, r.month, r.day, r.hour, r.minute}), (std::vector<int>{126, 0, 1, 0, 15}));
    EXPECT_EQ(r.flags, 255);
    // Colour 1 is "not set"; 0 is black; a 64-bit value wraps to 32 bits.
    const auto& params = menuWindow().presParams;
    EXPECT_FALSE(params.count(PP_FOREGROUNDCOLOR));
    // Colour 0 has to arrive as four zero bytes. The string is built by count because a literal of
    // zero bytes would be taken as empty.
    EXPECT_EQ(params.at(PP_BACKGROUNDCOLOR), std::string(4, '\0'));
    EXPECT_EQ(state_->settings.options.menuColors[2], -1);
    // The value is stored low byte first, and the top byte of -1 is cleared on the way to the
    // window.
    EXPECT_EQ(params.at(PP_HILITEFOREGROUNDCOLOR), std::string("\xFF\xFF\xFF\x00", 4));
}

TEST_F(FormatTest, AlternateTitlesApplyAtOnce) {
    // The value 2 shows that anything other than 0 gives the full titles, not just 1. The file
    // ends right after this number, so the titles must be set even though the remaining groups are
    // missing.
    for (const int full : {0, 1, 2}) {
        restart();
        IniText ini;
        ini.line("104 1").number(0).str("").number(1).number(full);
        writeConfig(ini.bytes());
        LoadAndApplyConfiguration(*state_);
        EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 10), full ? "~Pennant" : "\u2666") << full;
        EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 30), full ? "~Task List" : "~Tasks") << full;
    }
}

TEST_F(FormatTest, StringsOfAnOlderFileInCodePage437AreConverted) {
    IniText ini('"', "\r\n");
    // The file has one menu with one item, so the launch reminders further down name menus that do
    // not exist in it.
    ini.line("104 1").number(1).str("Men\x81").number(1);  // 0x81 is u-umlaut
    ini.str(
           "\xC4\xC4 Stra\xE1"
           "e")
        .str("")
        .str("")
        .str("")
        .number(0);
    ini.str("").line("1").line("1").line("0").line("67").str("").colors();
    ini.line("0").line("0").line("1").str("");
    // A launch reminder: its text row holds the pair (2, 5) as raw bytes.
    ini.line("0 60 1 2").line("8 0 0 0 126 128").str("\x02\x05").str("");
    // Item 10 is a line feed, which text mode wrote as CR LF.
    ini.line("8 0 0 0 126 128").str("\x03\r\n").str("");
    ini.line("0 1").line("1040");
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    EXPECT_EQ(state_->settings.menus[0].name, "Men\u00FC");
    // Bytes C4 C4 become two box-drawing lines and E1 becomes a sharp s. Read as Latin-1 they
    // would be other letters, so this tells the two code pages apart.
    EXPECT_EQ(state_->settings.itemAt(0, 0)->name, "\u2500\u2500 Stra\u00DFe");
    ASSERT_EQ(state_->settings.reminders.count, 2);
    // The pair is kept as read, although only menu 0 was loaded.
    EXPECT_EQ(state_->settings.reminders.entries[0]->menuIndex, 2);
    EXPECT_EQ(state_->settings.reminders.entries[0]->itemIndex, 5);
    // The two bytes were used up as indexes, so nothing of them may remain as reminder text.
    EXPECT_TRUE(state_->settings.reminders.entries[0]->text.empty());
    EXPECT_EQ(state_->settings.reminders.entries[1]->menuIndex, 3);
    // CR LF inside the string has to be folded back into one line feed. Taking the CR as the index
    // would give 13 instead of 10, and the row also runs across a line end before its closing
    // delimiter.
    EXPECT_EQ(state_->settings.reminders.entries[1]->itemIndex, 10);
}

TEST_F(FormatTest, HookIsToldAfterPlacementAfterTheFontAfterTheDesktopOptionsAndAtTheEnd) {
    // The metrics must be in place before the load, since the bar height is worked out from them
    // when the font is applied.
    windows_->window(state_->bar.windows.menu)->fontMetrics = FONTMETRICS{20, 6, 11, 5, 26};  // 20 + 5 + 4 = 29
    IniText ini;
    ini.line("104 1").number(0).str("14.Helv").number(1).number(1).number(0).number(67).str("");
    ini.colors().line("0").line("0").line("1").str("");
    ini.line("0 60 0 0").line("0 1").line("1049");
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    // Each entry is the bar position, height, forceOnTop, popupEnabled and popupTrigger. Height
    // changes from 22 to 29 with the font, forceOnTop from 1 to 0 with the desktop options, and
    // the trigger from 1040 to 1049 only in the last call. An early or late call would therefore
    // carry different values.
    const std::vector<pm::HookOptions> expected = {
        {1, 22, 1, 1, 1040}, {1, 29, 1, 1, 1040}, {1, 29, 0, 1, 1040}, {1, 29, 0, 1, 1049}};
    EXPECT_EQ(hook_.calls, expected);
    EXPECT_EQ(menuWindow().presParams.at(PP_FONTNAMESIZE), "14.Helv");

    const auto calls = windows_->windowPosCallsFor(state_->bar.windows.frame);
    ASSERT_EQ(calls.size(), 4u);
    // Presentation Manager counts y upwards from the bottom of the screen. For a bar 22 high, y is
    // 768 - 22 + 1 = 747, which leaves its top row just above the screen.
    EXPECT_EQ(std::tie(calls[0].x, calls[0].y, calls[0].cx, calls[0].cy, calls[0].fl),
              std::make_tuple(0, 768 - 22 + 1, 1026, 22, SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(calls[1].fl, SWP_RESTORE);
    // With the font's height of 29, y drops to 740 so that the top edge stays where it was. The
    // bar is restored before this resize and minimised after it.
    EXPECT_EQ(std::tie(calls[2].y, calls[2].cy, calls[2].fl), std::make_tuple(768 - 29 + 1, 29, SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(calls[3].fl, SWP_MINIMIZE);
}

// The reader alone touches no window and says how far the file went.
TEST_F(FormatTest, ReaderReportsTheGroupsItReachedAndLeavesTheBarAlone) {
    IniText toTheDesktopOptions;
    toTheDesktopOptions.line("104 1").number(0).str("14.Helv").number(1).number(1).number(0).number(67).str("");
    // One colour is given and the other 19 hold 1, which is why the case expects a single colour.
    // The last row ends with a reminder count of 0, so the group is complete.
    toTheDesktopOptions.colors({{3, 0x123456}}).line("0").line("0").line("1").str("").line("0 60 0 0");
    const struct {
        const char* name;
        std::string bytes;
        bool menuFont, menuTitles, desktopAndReminderOptions;
        int colorsGiven;
    } cases[] = {
        {"placement only", IniText().line("104 1").bytes(), false, false, false, 0},
        {"to the colours, no font", RowsToTheColours('\xFA', "\n", "").bytes(), false, true, false, 1},
        {"to the desktop options", toTheDesktopOptions.bytes(), true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        writeConfig(c.bytes);
        // LoadConfiguration is called without the applying step, so the settings may change but
        // the hook, the window positions and the presentation parameters must not.
        const LoadedGroups loaded = LoadConfiguration(state_->settings);
        EXPECT_TRUE(loaded.fileRead);
        EXPECT_EQ(loaded.menuFont, c.menuFont);
        EXPECT_EQ(loaded.menuTitles, c.menuTitles);
        EXPECT_EQ(loaded.desktopAndReminderOptions, c.desktopAndReminderOptions);
        EXPECT_EQ(std::count(loaded.menuColors.begin(), loaded.menuColors.end(), true), c.colorsGiven);
        EXPECT_TRUE(hook_.calls.empty());
        EXPECT_TRUE(windows_->windowPosCalls.empty());
        EXPECT_TRUE(menuWindow().presParams.empty());
    }
}

// A file of one row is enough to place the bar. Position 0 means the bottom edge.
TEST_F(FormatTest, BarAtTheBottomIsRestoredPlacedAndMinimisedAgain) {
    IniText ini;
    ini.line("104 0");
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    const auto calls = windows_->windowPosCallsFor(state_->bar.windows.frame);
    ASSERT_EQ(calls.size(), 2u);
    // At the bottom, y is -1, so one row of the bar lies below the screen. Restoring is part of
    // the same call here, unlike the bar at the top, which is moved without SWP_RESTORE.
    EXPECT_EQ(std::tie(calls[0].x, calls[0].y, calls[0].cx, calls[0].cy, calls[0].fl),
              std::make_tuple(0, -1, 1026, 22, SWP_RESTORE | SWP_MOVE | SWP_SIZE));
    EXPECT_EQ(calls[1].fl, SWP_MINIMIZE);
    // Checked before front(), which is undefined on an empty list.
    ASSERT_FALSE(hook_.calls.empty());
    EXPECT_EQ(hook_.calls.front(), (pm::HookOptions{0, 22, 1, 1, 1040}));
}

TEST_F(FormatTest, MissingOrUnreadableFileLeavesEverythingAsItWas) {
    // The case without a folder has to run first, because restart does not remove what the second
    // case creates.
    for (const bool folderInItsPlace : {false, true}) {
        restart();
        if (folderInItsPlace) {
            mkdir(configFolder().c_str(), 0700);
            // A directory under the file's name exists but cannot be read as a file, so the load
            // has to treat it like a missing one.
            mkdir(configPath().c_str(), 0700);
        }
        LoadAndApplyConfiguration(*state_);
        EXPECT_TRUE(hook_.calls.empty());
        EXPECT_TRUE(windows_->windowPosCalls.empty());
        EXPECT_EQ(state_->settings.options.clockMode, CLOCK_TIME_DATE);
        EXPECT_EQ(state_->settings.menuCount, 0);
    }
}

// A device or a FIFO in the place of the file, itself or behind a link,
// would block the start or read forever: it counts as missing, and says so.
TEST_F(FormatTest, FileThatIsADeviceOrAFifoCountsAsMissing) {
    // The FIFO lies outside the configuration folder, so the link case reaches it only by
    // following the link.
    const std::string fifo = temp_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"link to /dev/zero", [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"link to a FIFO", [&](const std::string& at) { std::filesystem::create_symlink(fifo, at); }},
        {"FIFO", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        std::filesystem::create_directories(configFolder());
        // The folder outlives restart, so the node of the previous case is removed first or the
        // next one could not be created. Removing a link deletes the link and not its target.
        std::filesystem::remove(configPath());
        c.make(configPath());
        // Capturing covers only the load, so the text found below comes from it. A plain blocking
        // open of the FIFO would wait here for a writer, and reading /dev/zero would never reach
        // an end.
        testing::internal::CaptureStderr();
        const LoadedGroups loaded = LoadConfiguration(state_->settings);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded.fileRead);
        EXPECT_EQ(state_->settings.menuCount, 0);
        // The message has to name the configuration path itself, also when that is a link to
        // something else.
        EXPECT_NE(said.find(configPath()), std::string::npos) << said;
        EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace pennant::test
