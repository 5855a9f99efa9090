// The one remembered folder every file chooser of the bar shares: each
// chooser, driven in its dialog as a person does, starts where the last
// chosen file was and remembers the folder of the file chosen now, and a
// cancelled chooser changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "background/background_bitmap_dialog.h"
#include "clock/time_date_dialog.h"
#include "pm/file_dialog.h"
#include "pm/window.h"
#include "scheduler/reminder_editor.h"
#include "shell/program.h"
#include "support/dialog_driver.h"
#include "support/offscreen_platform.h"
#include "support/test_reminders.h"

namespace pennant {
namespace {

MRESULT BarClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefWindowProc(hwnd, msg, mp1, mp2); }

// A dialog with a file chooser in it, and how a person gets through it.
struct Chooser {
    const char* name;
    const char* pattern;
    const char* title;
    USHORT button;
    USHORT field;
    // Runs the dialog modally on the program.
    std::function<void(Program&)> open;
    // How the dialog is left once the file is chosen.
    std::function<void(test::Dialog&)> leave;
    // The value the dialog keeps from its field.
    std::function<std::string(const Program&)> stored;
};

// One use of a chooser: the folder remembered before, the file the person
// picks (none: they cancel), and the folder remembered after.
struct Pick {
    const char* name;
    const char* remembered;
    const char* chosen;
    const char* rememberedAfter;
};

void PrintTo(const Chooser& c, std::ostream* out) { *out << c.name; }
void PrintTo(const Pick& p, std::ostream* out) { *out << p.name; }

constexpr const char* kBefore = "/opt/pennant/share/pennant/BEFORE";

const Chooser kChoosers[] = {
    {"chime", "*.WAV", "Pennant - Find a Hourly Chime .WAV file", IDC_FIND_WAVE, IDC_CHIME_PATH,
     [](Program& p) {
         ShowTimeDateOptions({p.settings.options, p.clock, p.bar.windows, p.fileDialog});
     },
     [](test::Dialog& d) { d.press(IDC_TIME_DATE_OK); },
     [](const Program& p) { return p.settings.options.chimePath.str(); }},
    {"background", "*.BMP", "Pennant - Find A Background Image", IDC_FIND_BITMAP, IDC_BITMAP_PATH,
     [](Program& p) { ShowBackgroundBitmap(p.settings.options, p.fileDialog, p.bar.windows.frame); },
     [](test::Dialog& d) { d.press(IDC_BITMAP_OK); },
     [](const Program& p) { return p.settings.options.bitmapPath.str(); }},
    // A sound chosen is the reminder's even when the editor is left with Esc.
    {"reminder_sound", "*.WAV", kFindSoundTitle, IDC_SELECT_SOUND_FILE, IDC_EDIT_SOUND_FILE,
     [](Program& p) { OpenReminderEditor(p.scheduling(), 0); }, [](test::Dialog& d) { d.pressEsc(); },
     [](const Program& p) { return p.settings.reminders.entries[0]->soundFile.str(); }},
};

const Pick kPicks[] = {
    {"elsewhere", "/srv/chimes/", "/home/me/sounds/bell.wav", "/home/me/sounds/"},
    {"nothing_remembered", "", "/home/me/bell.wav", "/home/me/"},
    {"at_the_root", "/srv/", "/bell.wav", "/"},
    {"no_folder_given", "/srv/", "bell.wav", ""},
    {"cancelled", "/srv/chimes/", nullptr, "/srv/chimes/"},
};

class RememberedFolderTest : public testing::TestWithParam<std::tuple<Chooser, Pick>>,
                             protected test::OffscreenPlatform {
  protected:
    RememberedFolderTest() {
        state.bar.windows = WinCreateStdWindow("Pennant", BarClientProc, 1);
        state.settings.options.chimePath = kBefore;
        state.settings.options.bitmapPath = kBefore;
        auto reminder = test::MakeReminder(1994, 6, 15, 9, 0, REMIND_PLAY_SOUND);
        reminder->soundFile = kBefore;
        state.settings.reminders.entries[0] = std::move(reminder);
        state.settings.reminders.count = 1;
    }
    ~RememberedFolderTest() override { WinDestroyWindow(state.bar.windows.frame); }

    test::DialogDriver driver;
    Program state;
};

TEST_P(RememberedFolderTest, ChooserStartsInTheRememberedFolderAndRemembersTheChosenOnesFolder) {
    const auto& [chooser, pick] = GetParam();
    state.fileDialog.szFullFile = pick.remembered;
    const std::string shown = pick.chosen ? pick.chosen : kBefore;
    if (pick.chosen) {
        fileDialog.chooseNext(pick.chosen);
    } else {
        fileDialog.cancelNext();
    }
    fileDialog.cancelNext();
    driver.onNextDialog([&](test::Dialog& d) {
        d.press(chooser.button);
        EXPECT_EQ(d.text(chooser.field), shown);
        EXPECT_EQ(state.fileDialog.szFullFile, pick.rememberedAfter);
        // The next chooser, cancelled, starts there and keeps it.
        d.press(chooser.button);
        EXPECT_EQ(d.text(chooser.field), shown);
        chooser.leave(d);
    });
    chooser.open(state);
    EXPECT_EQ(driver.pending(), 0u);

    ASSERT_EQ(fileDialog.opened.size(), 2u);
    EXPECT_EQ(fileDialog.opened[0].szFullFile, std::string(pick.remembered) + chooser.pattern);
    EXPECT_EQ(fileDialog.opened[0].pszTitle, chooser.title);
    EXPECT_EQ(fileDialog.opened[0].fl, FDS_OPEN_DIALOG | FDS_CENTER);
    EXPECT_EQ(fileDialog.opened[1].szFullFile, std::string(pick.rememberedAfter) + chooser.pattern);
    EXPECT_EQ(state.fileDialog.szFullFile, pick.rememberedAfter);
    EXPECT_EQ(chooser.stored(state), shown);
}

INSTANTIATE_TEST_SUITE_P(EveryChooser, RememberedFolderTest,
                         testing::Combine(testing::ValuesIn(kChoosers), testing::ValuesIn(kPicks)),
                         [](const testing::TestParamInfo<RememberedFolderTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace pennant
