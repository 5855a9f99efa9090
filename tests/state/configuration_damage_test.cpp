// Damaged files: counts past a table's limit or below zero, over-long
// strings, files cut anywhere and plain garbage load without fault, keep
// every table within its limit and, where the records are there, stay in
// step with the rows after them.
#include <gtest/gtest.h>

#include <random>

#include "configuration_fixture.h"
#include "shell/apply_configuration.h"
#include "shell/program.h"
#include "state/calendar.h"
#include "state/configuration.h"

namespace pennant::test {
namespace {

// Checks what must hold after loading a file of whatever content. A failed ASSERT leaves only this
// function, not the test that called it, so the loops over many files ask HasFatalFailure() after
// each call. It reads the tables of a loaded Program and changes nothing.
void ExpectTablesWithinLimits(const Program& s) {
    ASSERT_GE(s.settings.menuCount, 0);
    ASSERT_LE(s.settings.menuCount, MAX_MENUS);
    for (int m = 0; m < s.settings.menuCount; ++m) {
        ASSERT_LE(s.settings.menus[m].itemCount, MAX_ITEMS);
        // Looks at the slots past the count too: items fill the table from the front without gaps,
        // and a slot is empty exactly when its index is at or past itemCount.
        for (int i = 0; i < MAX_ITEMS; ++i)
            ASSERT_EQ(s.settings.menus[m].items[i] != nullptr, i < s.settings.menus[m].itemCount);
    }
    ASSERT_GE(s.settings.startupCount, 0);
    ASSERT_LE(s.settings.startupCount, MAX_STARTUP);
    ASSERT_GE(s.settings.reminders.count, 0);
    ASSERT_LE(s.settings.reminders.count, MAX_REMINDERS);
    for (int k = 0; k < MAX_REMINDERS; ++k)
        ASSERT_EQ(s.settings.reminders.entries[k] != nullptr, k < s.settings.reminders.count);
    // The due check and the dialogs index month tables with these.
    for (int k = 0; k < s.settings.reminders.count; ++k) {
        const Reminder& r = *s.settings.reminders.entries[k];
        ASSERT_LE(r.minute, 59);
        ASSERT_LE(r.hour, 23);
        // Has to pass before the next line, which hands the month to DaysInMonth. Months and days
        // both count from 0, so 11 is December and a day must be less than the length of its
        // month.
        ASSERT_LE(r.month, 11);
        ASSERT_LT(r.day, DaysInMonth(r.month, r.year));
    }
    ASSERT_GE(s.settings.options.reminderRepeatSeconds, 0);
    ASSERT_LE(s.settings.options.reminderRepeatSeconds, 32767);
}

struct CountCase {
    const char* name;
    // The two numbers differ where a count does not survive as written. An item count of 300 is
    // read as 300 - 256 = 44, so 44 records follow it; 24 are kept and the other 20 must still be
    // read past.
    long long menusWritten, menusCount;  // records in the file, count in the file
    long long itemsWritten, itemsCount;  // for menu 0
    long long startupWritten, startupCount;
    long long remindersWritten, remindersCount;
    // What the loader should keep. itemsKept is for menu 0 and is compared only when a menu is
    // kept.
    int menusKept, itemsKept, startupKept, remindersKept;
};
// GoogleTest finds this by argument type and prints the case's name in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

// Writes the rows in the order the loader takes them: menus with their items, options, startup
// pairs, reminders, last options. Recognisable values stand behind each table, so a loader that
// reads one record too few or too many puts a wrong value into a field the test compares.
std::string FileWithCounts(const CountCase& c) {
    IniText ini;
    ini.line("104 1").number(c.menusCount);
    for (long long m = 0; m < c.menusWritten; ++m) {
        // Only menu 0 has the item numbers under test; the others hold one item each, so menus
        // beyond the limit also have an item to be read past.
        const long long items = m == 0 ? c.itemsWritten : 1;
        ini.str("M" + std::to_string(m)).number(m == 0 ? c.itemsCount : 1);
        for (long long i = 0; i < items; ++i) ini.str("I" + std::to_string(i)).str("p").str("a").str("d").number(4);
    }
    ini.str("9.Sentinel").line("1").line("1").line("0").line("67").str("");
    ini.colors().number(1).number(c.startupCount);
    // A startup entry is a pair, menu then item. The remainders keep both within the menu and item
    // limits (7 and 24), so only the number of entries is out of range.
    for (long long k = 0; k < c.startupWritten; ++k) ini.number(k % 7).number(k % 24);
    ini.number(0).str("SENTINEL.WAV");
    // The 45 is the repeat interval and the last number the reminder count, so the interval checks
    // the step after the startup pairs and the chime path.
    ini.line("1 45 0 " + std::to_string(c.remindersCount));
    for (long long k = 0; k < c.remindersWritten; ++k) ini.line("1 2 3 4 126 2").str("R" + std::to_string(k)).str("");
    // hideBar is the 1 and popupTrigger the 1049. They follow the last reminder, so they come out
    // right only if surplus reminders were read past.
    ini.line("1 0").line("1049");
    return ini.bytes();
}

class CountDamage : public ConfigurationTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountDamage, KeepsTheLimitAndStaysInStep) {
    const CountCase& c = GetParam();
    writeConfig(FileWithCounts(c));

    LoadAndApplyConfiguration(*state_);

    ExpectTablesWithinLimits(*state_);
    EXPECT_EQ(state_->settings.menuCount, c.menusKept);
    if (c.menusKept > 0) {
        EXPECT_EQ(state_->settings.menus[0].itemCount, c.itemsKept);
    }
    EXPECT_EQ(state_->settings.startupCount, c.startupKept);
    EXPECT_EQ(state_->settings.reminders.count, c.remindersKept);
    EXPECT_EQ(state_->settings.options.menuFont, "9.Sentinel");
    EXPECT_EQ(state_->settings.options.chimePath, "SENTINEL.WAV");
    EXPECT_EQ(state_->settings.options.reminderRepeatSeconds, 45);
    EXPECT_EQ(state_->settings.options.hideBar, 1);
    EXPECT_EQ(state_->settings.options.popupTrigger, 1049);
    if (c.menusKept == MAX_MENUS) {
        // The first seven menus are the ones kept, in file order, and the seventh also reached the
        // menu built from the settings, where its id is 700.
        EXPECT_EQ(state_->settings.menus[6].name, "M6");
        EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 700), "M6");
    }
    if (c.remindersKept == MAX_REMINDERS) {
        EXPECT_EQ(state_->settings.reminders.entries[31]->text, "R31");
    }
}

// An item count is a byte: 300 is 44 and -1 is 255, which the file holds.
INSTANTIATE_TEST_SUITE_P(Counts, CountDamage,
                         ::testing::Values(CountCase{"menus9", 9, 9, 1, 1, 0, 0, 0, 0, 7, 1, 0, 0},
                                           CountCase{"items300", 1, 1, 44, 300, 0, 0, 0, 0, 1, 24, 0, 0},
                                           CountCase{"itemsMinus1", 1, 1, 255, -1, 0, 0, 0, 0, 1, 24, 0, 0},
                                           CountCase{"startup300", 0, 0, 0, 0, 300, 300, 0, 0, 0, 0, 10, 0},
                                           CountCase{"reminders300", 0, 0, 0, 0, 0, 0, 300, 300, 0, 0, 0, 32},
                                           CountCase{"reminders9", 0, 0, 0, 0, 0, 0, 9, 9, 0, 0, 0, 9},
                                           CountCase{"allMinus1", 0, -1, 0, 0, 0, -1, 0, -1, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationTest, HugeCountsOverAShortFileEndAtOnce) {
    IniText ini;
    // The count promises two billion menus but one record follows. Loading must stop at the end of
    // the file and keep that one menu.
    ini.line("104 1").number(2000000000).str("A").number(1).str("I").str("").str("").str("").number(0);
    writeConfig(ini.bytes());
    LoadAndApplyConfiguration(*state_);
    ExpectTablesWithinLimits(*state_);
    EXPECT_EQ(state_->settings.menuCount, 1);

    // Entries that are not numbers consume nothing: the count stops there.
    restart();
    IniText garbage;
    // The startup count itself is a valid number; the x stands where the first pair should begin.
    garbage.line("104 1").number(0).str("").line("1 1 0 67").str("").colors().line("1").line("2000000000").line("x");
    writeConfig(garbage.bytes());
    LoadAndApplyConfiguration(*state_);
    ExpectTablesWithinLimits(*state_);
    EXPECT_EQ(state_->settings.startupCount, 0);
}

// Fields past their range are carried the way a clock carries them, so a
// reminder keeps the moment it stood for; an earlier version's 32nd of
// January (its Next Day on the 31st) is 1 February.
struct ReminderFieldCase {
    const char* name;
    const char* numbers;  // hour minute month day year flags, as the file has them
    // The values expected after loading. Month and day count from 0 and the year from 1900, so 9,
    // 0, 1, 0, 94 is 9:00 on 1 February 1994.
    int hour, minute, month, day, year;
};
void PrintTo(const ReminderFieldCase& c, std::ostream* out) { *out << c.name; }

class ReminderFieldDamage : public ConfigurationTest, public ::testing::WithParamInterface<ReminderFieldCase> {};

TEST_P(ReminderFieldDamage, LoadsCarriedIntoRange) {
    const ReminderFieldCase& c = GetParam();
    IniText ini;
    ini.line("104 1").number(0).str("").line("1 1 0 67").str("").colors().number(0).number(0).number(1).str("C.WAV");
    // The 99999 is the repeat interval, far over its limit, and the last 1 is the count for the
    // single reminder that follows.
    ini.line("0 99999 1 1").line(c.numbers).str("Text").str("");
    writeConfig(ini.bytes());
    LoadConfiguration(state_->settings);
    ExpectTablesWithinLimits(*state_);
    ASSERT_EQ(state_->settings.reminders.count, 1);
    const Reminder& r = *state_->settings.reminders.entries[0];
    // Compared as one vector, so a failure shows all five fields together.
    EXPECT_EQ((std::vector<int>{r.hour, r.minute, r.month, r.day, r.year}),
              (std::vector<int>{c.hour, c.minute, c.month, c.day, c.year}));
    EXPECT_EQ(r.text, "Text");
    EXPECT_EQ(state_->settings.options.reminderRepeatSeconds, 32767);
}

// Minute 200 is three hours and 20 minutes, so 9:200 becomes 12:20. Hour 30 on 31 December is 6:00
// the next day, which carries through day and month into year 127. Day 40 less January's 31 is day
// 9 of month 1. With all bytes at 255 there is no later year to carry into, and the result is the
// last minute of year 255.
INSTANTIATE_TEST_SUITE_P(
    Fields, ReminderFieldDamage,
    ::testing::Values(ReminderFieldCase{"InRange", "9 30 5 14 126 0", 9, 30, 5, 14, 126},
                      ReminderFieldCase{"Minute200", "9 200 5 14 126 0", 12, 20, 5, 14, 126},
                      ReminderFieldCase{"Hour30", "30 0 11 30 126 0", 6, 0, 0, 0, 127},
                      ReminderFieldCase{"Day40InJanuary", "9 0 0 40 126 0", 9, 0, 1, 9, 126},
                      ReminderFieldCase{"Month13", "9 0 13 3 126 0", 9, 0, 1, 3, 127},
                      ReminderFieldCase{"ThirtySecondOfJanuary", "9 0 0 31 94 2", 9, 0, 1, 0, 94},
                      ReminderFieldCase{"TwentyNinthFebruaryOfACommonYear", "9 0 1 28 127 2", 9, 0, 2, 0, 127},
                      ReminderFieldCase{"TwentyNinthFebruaryOfALeapYear", "9 0 1 28 128 2", 9, 0, 1, 28, 128},
                      ReminderFieldCase{"EveryByteAtItsLast", "255 255 255 255 255 127", 23, 59, 11, 30, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationTest, RepeatSecondsBelowZeroLoadAsZero) {
    IniText ini;
    ini.line("104 1").number(0).str("").line("1 1 0 67").str("").colors().number(0).number(0).number(1).str("C.WAV");
    ini.line("0 -5 1 0");
    writeConfig(ini.bytes());
    LoadConfiguration(state_->settings);
    EXPECT_EQ(state_->settings.options.reminderRepeatSeconds, 0);
}

TEST_F(ConfigurationTest, OverlongStringsAreCutAtACharacterAndTheRestReadPast) {
    const std::string ascii(5000, 'a');
    std::string twoByte;
    for (int k = 0; k < 2500; ++k) twoByte += "\xC3\xA9";
    IniText ini;
    ini.line("104 1").number(1).str(twoByte).number(1);
    ini.str(ascii).str(ascii).str(ascii).str(ascii).number(4);
    // These bytes are not valid UTF-8, so they are taken as code page 437 and each grows to two
    // bytes on loading.
    ini.str(ascii).line("1 1 1 67").str(std::string(5000, '\x82'));  // code page 437 e-acute
    ini.colors().line("0 0 1").str("SENTINEL.WAV").line("0 60 1 1").line("1 2 3 4 5 0").str(ascii).str(ascii);
    ini.line("0 1").line("1049");
    writeConfig(ini.bytes());

    LoadAndApplyConfiguration(*state_);

    // Fields hold their number of characters: 19 two-byte letters in a title.
    EXPECT_EQ(state_->settings.menus[0].name, std::string(twoByte, 0, 19 * 2));
    const MenuItem& item = *state_->settings.itemAt(0, 0);
    EXPECT_EQ(item.name.size(), 23u);
    EXPECT_EQ(item.program.size(), 260u);
    EXPECT_EQ(item.arguments.size(), 31u);
    EXPECT_EQ(item.flags, 4);
    EXPECT_EQ(state_->settings.options.menuFont.size(), 260u);
    // 260 characters, hence 520 bytes: the limit counts letters after the conversion, not bytes.
    EXPECT_EQ(state_->settings.options.bitmapPath, std::string(twoByte, 0, 260 * 2));
    EXPECT_EQ(state_->settings.options.chimePath, "SENTINEL.WAV");
    EXPECT_EQ(state_->settings.reminders.entries[0]->text.size(), 260u);
    EXPECT_EQ(state_->settings.options.popupTrigger, 1049);
}

// A full file cut after every byte: in the middle of each string and each
// number, at each line end.
TEST_F(ConfigurationTest, FileCutAnywhereLoadsWithoutFault) {
    IniText ini;
    ini.line("104 1").number(2).str("One").number(2);
    ini.str("Item \"q\"").str("/bin/true").str("[x]").str("/tmp").number(4);
    ini.str("").str("").str("").str("").number(0);
    ini.str("Two").number(1).str("I").str("p").str("a").str("d").number(4);
    ini.str("10.Helv").line("1").line("0").line("1").line("67").str("/b.bmp").colors({{3, 0}});
    ini.line("1").line("2").line("0").line("1").line("1").line("0").line("0").str("/c.wav");
    // The length is given because the text begins with a NUL, at which a plain literal would end.
    // The two bytes are a launch reminder's menu 0 and item 5.
    ini.line("1 60 1 2").line("1 2 3 4 126 128").str(std::string("\0\5", 2)).str("");
    ini.line("5 6 7 8 126 32").str("Text").str("/s.wav").line("0 1").line("1040").line("1").line("0 0 1");
    const std::string full = ini.bytes();
    // Runs from the empty file up to and including the whole one; the checks after the loop rely
    // on that last pass.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        // Starts afresh, so nothing loaded from the previous cut can hide a fault in this one.
        restart();
        writeConfig(full.substr(0, length));
        LoadAndApplyConfiguration(*state_);
        ExpectTablesWithinLimits(*state_);
        if (HasFatalFailure()) FAIL() << "cut after " << length << " bytes";
    }
    // The whole file: both menus, both reminders, the launch pair from the launch reminders' items.
    EXPECT_EQ(state_->settings.menuCount, 2);
    EXPECT_EQ(state_->settings.reminders.count, 2);
    // The row "0 0 1" at the end of the file (slot, menu, item) gives item 1, and it wins over the
    // 5 in the reminder's text.
    EXPECT_EQ(state_->settings.reminders.entries[0]->itemIndex, 1);
}

TEST_F(ConfigurationTest, GarbageLoadsWithoutFault) {
    // The fixed seed gives the same files on each run with the same library, so a failing round
    // can be repeated.
    std::mt19937 random(20261220);
    // Digits, signs, line ends and quotes are what the reader acts on; 0xFA delimits strings, and
    // the high bytes, drawn singly, often make broken UTF-8.
    const std::string alphabet = "0123456789-+ \n\r\"\xFA\x82\xC3\xA9x";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(2000, ' ');
        for (char& c : bytes) c = alphabet[pick(random)];
        restart();
        writeConfig(bytes);
        LoadAndApplyConfiguration(*state_);
        ExpectTablesWithinLimits(*state_);
        if (HasFatalFailure()) FAIL() << "round " << round;
    }
}

}  // namespace
}  // namespace pennant::test
