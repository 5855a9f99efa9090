// A state saved and loaded back by the next start reproduces every value,
// and the bar gets back what the file says.
#include <gtest/gtest.h>

#include <algorithm>

#include "configuration_fixture.h"
#include "shell/apply_configuration.h"
#include "shell/program.h"
#include "shell/save_configuration.h"
#include "state/configuration.h"
#include "state/menu_appearance.h"

namespace pennant::test {
namespace {

// The flags are passed as a number so that a separator can be made with empty strings and 0.
std::unique_ptr<MenuItem> Item(std::string_view name, std::string_view program, std::string_view arguments,
                               std::string_view directory, std::int16_t flags) {
    auto item = std::make_unique<MenuItem>();
    item->name = name;
    item->program = program;
    item->arguments = arguments;
    item->directory = directory;
    item->flags = flags;
    return item;
}

// The date is fixed at 23:59 on 31 December 2026, with month and day counted from 0. Each part is
// at the top of its range, so an offset of one in saving or loading would carry into the next
// year.
std::unique_ptr<Reminder> MakeReminder(std::uint8_t flags, std::string_view text, std::string_view sound,
                                       std::uint8_t menuIndex = 0, std::uint8_t itemIndex = 0) {
    auto r = std::make_unique<Reminder>();
    r->year = 126;
    r->month = 11;
    r->day = 30;
    r->hour = 23;
    r->minute = 59;
    r->flags = flags;
    r->text = text;
    r->soundFile = sound;
    r->menuIndex = menuIndex;
    r->itemIndex = itemIndex;
    return r;
}

// Every option away from its default, names with a double quote, a
// separator, UTF-8 text, and launch reminders naming menu 0.
void FillState(Program& s) {
    BarOptions& o = s.settings.options;
    o.barAtTop = 0;
    o.clockMode = CLOCK_INTL_TIME_DATE;
    o.confirmOnClose = 0;
    // Zero selects the short titles, which the test of the bar's appearance looks for after
    // loading.
    o.fullMenuTitles = 0;
    o.bitmapEnabled = 1;
    o.bitmapStyle = 128 + 5;
    o.bitmapPath = "/home/user/Pictures/Wall paper.bmp";
    o.chimeEnabled = 0;
    o.chimePath = "/usr/share/sounds/chime \"big\".wav";
    o.launchStartupList = 1;
    o.resizeDesktopOnBoot = 1;
    o.forceOnTop = 0;
    // 32767 is the largest signed 16-bit number, so a narrower field on the way would change it.
    o.reminderRepeatSeconds = 32767;
    o.hideBar = 1;
    o.popupEnabled = 0;
    o.popupTrigger = POPUP_BUTTON3;

    s.settings.menuCount = 3;
    // The quotes inside the name are the delimiter of the earlier file format. They must come back
    // as part of the text and not end it.
    s.settings.menus[0].name = "~Tools \"A\"";
    s.settings.menus[0].items[0] =
        Item("~Editor", "/usr/bin/gedit", "[File name]", "/home/user", ITEM_PM | ITEM_MAXIMIZED);
    s.settings.menus[0].items[1] = Item("", "", "", "", 0);
    s.settings.menus[0].items[2] =
        Item("Caf\xC3\xA9 \"menu\"", "C:\\OS2\\E.EXE", "-x", "C:\\", ITEM_OS2 | ITEM_WINDOWED);
    s.settings.menus[0].itemCount = 3;
    // This menu keeps an item count of 0 and stands between two that have items. A reader that
    // expected at least one item would take the next menu's name for it.
    s.settings.menus[1].name = "Empty";
    // The literal is split before the e because a hex escape takes in all hex digits that follow,
    // and e is one.
    s.settings.menus[2].name =
        "Gr\xC3\xBC\xC3\x9F"
        "e";
    s.settings.menus[2].items[0] = Item("Folder", "Desktop", "", "/home/user/", ITEM_WPS_OBJECT | ITEM_WPS_SETTINGS);
    s.settings.menus[2].itemCount = 1;

    s.settings.startupCount = 2;
    // An entry is a menu index and an item index. These two name the item Folder and the last item
    // of the first menu, so swapped indexes would be noticed.
    s.settings.startupList[0] = {2, 0};
    s.settings.startupList[1] = {0, 2};

    s.settings.reminders.count = 4;
    s.settings.reminders.entries[0] =
        MakeReminder(REMIND_NEXT_WEEK | REMIND_PLAY_SOUND, "Call \"Bob\"", "/snd/ring.wav");
    // A launch reminder stores its menu and item in place of a text. This one has 0 as the menu
    // and the next has 0 as the item, so an index of 0 is tried in both positions.
    s.settings.reminders.entries[1] = MakeReminder(REMIND_LAUNCH | REMIND_NEXT_DAY, "", "", 0, 2);
    s.settings.reminders.entries[2] = MakeReminder(REMIND_LAUNCH, "", "", 2, 0);
    // A reminder with a sound but no text: the empty string must still take up its row, or the
    // sound file would be read as the text.
    s.settings.reminders.entries[3] = MakeReminder(REMIND_SOUND_ONLY, "", "/snd/only.wav");
}

void ExpectSameItem(const MenuItem* a, const MenuItem* b) {
    // A failed ASSERT leaves only this function, so the comparison of the other items goes on. It
    // also guards the pointers used below.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, b->name);
    EXPECT_EQ(a->program, b->program);
    EXPECT_EQ(a->arguments, b->arguments);
    EXPECT_EQ(a->directory, b->directory);
    EXPECT_EQ(a->flags, b->flags);
}

// Compares the settings field by field so that a failure names the one that differs. The bar's
// windows and metrics are left out, since they belong to one start of the program.
void ExpectSameState(const Program& a, const Program& b) {
    const BarOptions& x = a.settings.options;
    const BarOptions& y = b.settings.options;
    EXPECT_EQ(x.barAtTop, y.barAtTop);
    EXPECT_EQ(x.clockMode, y.clockMode);
    EXPECT_EQ(x.confirmOnClose, y.confirmOnClose);
    EXPECT_EQ(x.fullMenuTitles, y.fullMenuTitles);
    EXPECT_EQ(x.bitmapEnabled, y.bitmapEnabled);
    EXPECT_EQ(x.bitmapStyle, y.bitmapStyle);
    EXPECT_EQ(x.bitmapPath, y.bitmapPath);
    EXPECT_EQ(x.chimeEnabled, y.chimeEnabled);
    EXPECT_EQ(x.chimePath, y.chimePath);
    EXPECT_EQ(x.menuFont, y.menuFont);
    EXPECT_EQ(x.menuColors, y.menuColors);
    EXPECT_EQ(x.launchStartupList, y.launchStartupList);
    EXPECT_EQ(x.resizeDesktopOnBoot, y.resizeDesktopOnBoot);
    EXPECT_EQ(x.forceOnTop, y.forceOnTop);
    EXPECT_EQ(x.reminderRepeatSeconds, y.reminderRepeatSeconds);
    EXPECT_EQ(x.hideBar, y.hideBar);
    EXPECT_EQ(x.popupEnabled, y.popupEnabled);
    EXPECT_EQ(x.popupTrigger, y.popupTrigger);

    // The counts have to agree before the loops, because a's count is used to index b as well.
    ASSERT_EQ(a.settings.menuCount, b.settings.menuCount);
    for (int m = 0; m < a.settings.menuCount; ++m) {
        EXPECT_EQ(a.settings.menus[m].name, b.settings.menus[m].name);
        ASSERT_EQ(a.settings.menus[m].itemCount, b.settings.menus[m].itemCount) << "menu " << m;
        for (int i = 0; i < a.settings.menus[m].itemCount; ++i)
            ExpectSameItem(a.settings.itemAt(m, i), b.settings.itemAt(m, i));
    }
    ASSERT_EQ(a.settings.startupCount, b.settings.startupCount);
    for (int k = 0; k < a.settings.startupCount; ++k) {
        EXPECT_EQ(a.settings.startupList[k].menuIndex, b.settings.startupList[k].menuIndex);
        EXPECT_EQ(a.settings.startupList[k].itemIndex, b.settings.startupList[k].itemIndex);
    }
    ASSERT_EQ(a.settings.reminders.count, b.settings.reminders.count);
    for (int k = 0; k < a.settings.reminders.count; ++k) {
        const Reminder& r = *a.settings.reminders.entries[k];
        const Reminder& q = *b.settings.reminders.entries[k];
        EXPECT_EQ(std::tie(r.year, r.month, r.day, r.hour, r.minute, r.flags),
                  std::tie(q.year, q.month, q.day, q.hour, q.minute, q.flags));
        EXPECT_EQ(r.text, q.text) << "reminder " << k;
        EXPECT_EQ(r.soundFile, q.soundFile);
        // The indexes are compared only for launch reminders, whose text row holds them. For the
        // others the row holds text.
        if (r.flags & REMIND_LAUNCH) {
            EXPECT_EQ(r.menuIndex, q.menuIndex) << "reminder " << k;
            EXPECT_EQ(r.itemIndex, q.itemIndex) << "reminder " << k;
        }
    }
}

class RoundTrip : public ConfigurationTest {
  protected:
    // Saves the state with this font and these colours chosen, starts again
    // and loads.
    std::unique_ptr<Program> saveAndLoad(const std::string& font, const std::map<ULONG, std::int32_t>& colors) {
        // FillState comes first and leaves the font and colours alone; the caller's choices are
        // then added. An empty font argument keeps the default.
        FillState(*state_);
        BarOptions& options = state_->settings.options;
        if (!font.empty()) options.menuFont = font;
        for (const auto& [id, rgb] : colors) {
            // The position of an id in kMenuColorIds is its index in menuColors, so the ids passed
            // in must be ones from that table.
            const auto slot = std::find(kMenuColorIds.begin(), kMenuColorIds.end(), id);
            options.menuColors[std::size_t(slot - kMenuColorIds.begin())] = rgb;
        }
        EXPECT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
        // A message box would mean that saving had something to report, even if it returned true.
        EXPECT_TRUE(boxes_.shown.empty());
        // The saved state is moved out before restart replaces state_, so that the caller can
        // compare the two.
        std::unique_ptr<Program> saved = std::move(state_);
        restart();
        LoadAndApplyConfiguration(*state_);
        return saved;
    }
};

TEST_F(RoundTrip, ReproducesEveryValueAndDressesTheBar) {
    // Black, given as 0, must be told apart from a colour that is not set, and white fills all
    // three colour bytes.
    const std::map<ULONG, std::int32_t> colors = {
        {PP_FOREGROUNDCOLOR, 0x123456}, {PP_MENUBACKGROUNDCOLOR, 0}, {PP_MENUDISABLEDBGNDCOLOR, 0xFFFFFF}};
    const auto saved = saveAndLoad("9.WarpSans Bold", colors);

    // Checked on the state that was saved, to show that the font really was chosen; two empty
    // fonts would also compare equal below.
    EXPECT_EQ(saved->settings.options.menuFont, "9.WarpSans Bold");
    ExpectSameState(*saved, *state_);

    // Menu slots are back with their pull-downs and named; the others stay blank.
    for (int m = 0; m < MAX_MENUS; ++m) {
        const FakeMenuEntry* slot = windows_->findEntry(state_->bar.windows.menu, MenuCommandId(m));
        ASSERT_TRUE(slot);
        // FillState defines three menus, so slots 0 to 2 are in use and the rest keep the blank
        // form that prepare gave them.
        if (m < 3) {
            EXPECT_EQ(slot->text, state_->settings.menus[m].name.str());
            // The expected pull-down comes from the definitions of the new start. Those of the
            // saved state belong to a window double that restart has replaced.
            EXPECT_EQ(slot->item.hwndSubMenu, state_->bar.slotDefinitions[m].hwndSubMenu);
            EXPECT_EQ(slot->item.afAttribute, state_->bar.slotDefinitions[m].afAttribute);
        } else {
            EXPECT_EQ(slot->text, "");
            EXPECT_EQ(slot->item.hwndSubMenu, NULLHANDLE);
        }
    }
    EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 10), "\u2666");
    EXPECT_EQ(windows_->queryMenuItemText(state_->bar.windows.menu, 30), "~Tasks");

    // Font and colours exactly as saved; unset colours stay unset.
    const auto& params = menuWindow().presParams;
    EXPECT_EQ(params.at(PP_FONTNAMESIZE), "9.WarpSans Bold");
    // A colour is four bytes with the lowest first, so 0x123456 becomes 56 34 12 00. The length is
    // given because the string contains a zero byte.
    EXPECT_EQ(params.at(PP_FOREGROUNDCOLOR), std::string("\x56\x34\x12\x00", 4));
    EXPECT_EQ(params.at(PP_MENUBACKGROUNDCOLOR), std::string(4, '\0'));
    EXPECT_EQ(params.at(PP_MENUDISABLEDBGNDCOLOR), std::string("\xFF\xFF\xFF\x00", 4));
    // One font and three colours make four. A fifth entry would mean that an unset colour had
    // reached the window.
    EXPECT_EQ(params.size(), 4u);
    // Index 15 is the place of PP_MENUBACKGROUNDCOLOR, the one colour saved as 0.
    EXPECT_EQ(state_->settings.options.menuColors[15], 0);
    EXPECT_EQ(state_->settings.options.menuColors[1], COLOR_NOT_SET);
}

TEST_F(RoundTrip, EmptyFontIsTwoDelimitersAndSetsNothing) {
    const auto saved = saveAndLoad("", {});
    ExpectSameState(*saved, *state_);
    EXPECT_TRUE(state_->settings.options.menuFont.empty());
    EXPECT_TRUE(menuWindow().presParams.empty());
    // No font: UpdateBarHeight did not run, the bar keeps the system height.
    EXPECT_EQ(state_->bar.metrics.barHeight, 22);
}

TEST_F(RoundTrip, SecondSaveWritesTheSameBytes) {
    // The returned state is not needed. What counts is that state_ now holds values that came from
    // the file, and the second save is made from those.
    saveAndLoad("12.Helv", {{PP_BORDERCOLOR, 0x010203}});
    // The bytes must be read now, because the next save overwrites the same file.
    const std::string first = readConfig();
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    EXPECT_EQ(readConfig(), first);
}

// Every text field full to its number of characters in letters of two,
// three and four bytes comes back whole: the file holds their UTF-8.
TEST_F(RoundTrip, FieldsFullOfLettersOfAnyScriptComeBackWhole) {
    // The count is in letters, not bytes, so the same count gives texts of different byte lengths.
    const auto repeat = [](std::string_view letter, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += letter;
        return text;
    };
    const std::string title = repeat("\u0416", 19);
    const std::string name = repeat("\u042f", 23);
    // This letter takes three bytes, so 260 of them are 780 bytes in the file. A limit applied to
    // bytes would cut the path to a third.
    const std::string program = repeat("\u2500", 260);
    // Each of these takes four bytes, and two units in UTF-16, yet counts as one character towards
    // the 31.
    const std::string arguments = repeat("\U0001F600", 31);
    const std::string text = repeat("\u00e7", 260);
    state_->settings.menuCount = 1;
    state_->settings.menus[0].name = title;
    // The long path serves as both program and directory, and below as chime and sound file, so
    // all the path fields are full at once.
    state_->settings.menus[0].items[0] = Item(name, program, arguments, program, ITEM_PM);
    state_->settings.menus[0].itemCount = 1;
    state_->settings.options.chimePath = program;
    state_->settings.reminders.count = 1;
    state_->settings.reminders.entries[0] = MakeReminder(REMIND_NEXT_DAY, text, program);
    EXPECT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    restart();
    LoadAndApplyConfiguration(*state_);

    ASSERT_EQ(state_->settings.menuCount, 1);
    EXPECT_EQ(state_->settings.menus[0].name, title);
    const MenuItem* item = state_->settings.itemAt(0, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->name, name);
    EXPECT_EQ(item->program, program);
    EXPECT_EQ(item->arguments, arguments);
    EXPECT_EQ(item->directory, program);
    EXPECT_EQ(state_->settings.options.chimePath, program);
    ASSERT_EQ(state_->settings.reminders.count, 1);
    EXPECT_EQ(state_->settings.reminders.entries[0]->text, text);
    EXPECT_EQ(state_->settings.reminders.entries[0]->soundFile, program);
}

}  // namespace
}  // namespace pennant::test
