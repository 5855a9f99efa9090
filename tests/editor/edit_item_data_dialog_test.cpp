// The Edit Item Data dialog, driven as a person would: the controls, their
// greying, the file finder with the real header reader, drops of real
// QMimeData, and the settings button.
#include "editor/edit_item_data_dialog.h"

#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "editor_fixture.h"
#include "shell/program.h"
#include "support/temp_folder.h"

namespace pennant::test {
namespace {

// The ids of the eight session type buttons. checkedTypes() reports in this order, so expected
// lists must follow it too.
constexpr USHORT kSessionButtons[] = {350, 351, 283, 284, 352, 354, 355, 359};

// Opens the dialog on a menu item called "Term", the second in the menu "~Apps". The platform
// fakes and the driver come from EditorTest; a test prepares the item, runs its actions through
// withDialog() and then looks at what was stored.
class EditItemDataTest : public EditorTest {
  protected:
    EditItemDataTest() {
        addMenu("~Apps", {"Edit", "Term"});
        state.editor.currentMenu = 0;
        state.editor.currentItem = 1;
    }
    // Looks the item up afresh at each call, at the same place that currentMenu and currentItem
    // select. The item must exist, since the result is dereferenced unchecked.
    MenuItem& item() { return *state.settings.itemAt(0, 1); }

    // Runs the dialog with `actions`; closes it with "~OK" if they did not.
    void withDialog(const std::function<void(Dialog&)>& actions) {
        // The callback holds `actions` by reference. That works because ShowEditItemData() returns
        // after the dialog has closed, while the argument is still alive.
        driver.onNextDialog([&](Dialog& d) {
            actions(d);
            if (d.isOpen()) d.press(DID_OK);
        });
        ShowEditItemData(state.menuEditing(), state.bar.windows.frame);
        // Fails if the dialog never opened, in which case none of the expectations in `actions`
        // would have run.
        EXPECT_EQ(driver.pending(), 0u);
    }
    // The session type buttons shown checked.
    static std::vector<USHORT> checkedTypes(Dialog& d) {
        std::vector<USHORT> checked;
        for (USHORT id : kSessionButtons) {
            if (d.checked(id)) checked.push_back(id);
        }
        return checked;
    }
    // Builds what a file manager would hand over for these paths. In calls such as
    // d.drop(*uris({path})) the data lives until the end of that statement, so a callee must not
    // keep a pointer to it.
    static std::unique_ptr<QMimeData> uris(const std::vector<std::string>& paths) {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
        mime->setUrls(urls);
        return mime;
    }

    TempFolder files;
};

// One row of the table: the stored flags, and the buttons that should then be checked.
struct ShownFlags {
    std::int16_t flags;
    std::vector<USHORT> types;
    bool minimized;
    bool maximized;
};

class ShowsTheFlags : public EditItemDataTest, public ::testing::WithParamInterface<ShownFlags> {};

TEST_P(ShowsTheFlags, AsTheButtonsOfTheFirstMatchingType) {
    // Set before the dialog opens, because the buttons take their state from the item at that
    // moment.
    item().flags = GetParam().flags;
    withDialog([](Dialog& d) {
        EXPECT_EQ(d.title(), "Edit Item Data...");
        EXPECT_EQ(checkedTypes(d), GetParam().types);
        EXPECT_EQ(d.checked(ID_START_MINIMIZED), GetParam().minimized);
        EXPECT_EQ(d.checked(ID_START_MAXIMIZED), GetParam().maximized);
    });
}

// 0x0091 and 0x00D1 differ by 0x0040, the minimized bit, and give the same result: with both start
// bits set, maximized wins. 0x0104 includes 0x0100, the object type's bit, yet shows PM, the
// earlier match. With no flags at all, no type button is checked.
INSTANTIATE_TEST_SUITE_P(Table, ShowsTheFlags,
                         ::testing::Values(ShownFlags{0x0009, {ID_TYPE_DOS_WIN}, false, false},
                                           ShownFlags{0x0091, {ID_TYPE_OS2_WIN}, false, true},
                                           ShownFlags{0x00D1, {ID_TYPE_OS2_WIN}, false, true},
                                           ShownFlags{0x0052, {ID_TYPE_OS2_FS}, true, false},
                                           ShownFlags{0x0104, {ID_TYPE_PM}, false, false},
                                           ShownFlags{0x0022, {ID_TYPE_WINOS2_FS}, false, false},
                                           ShownFlags{0x0000, {}, false, false}));

TEST_F(EditItemDataTest, OpensWithTheItemsTextsAndOkStoresTheChanges) {
    item().arguments = "[File]";
    item().directory = "/tmp";
    withDialog([](Dialog& d) {
        EXPECT_EQ(d.text(ID_ITEM_NAME), "Term");
        EXPECT_EQ(d.text(ID_ITEM_PROGRAM), "/usr/bin/Term");
        EXPECT_EQ(d.text(ID_ITEM_ARGUMENTS), "[File]");
        EXPECT_EQ(d.text(ID_ITEM_DIRECTORY), "/tmp");
        d.replace(ID_ITEM_NAME, "~Terminal");
        d.replace(ID_ITEM_PROGRAM, "/usr/bin/xterm");
        d.replace(ID_ITEM_ARGUMENTS, "-e top");
        d.replace(ID_ITEM_DIRECTORY, "/home");
        d.click(ID_TYPE_OS2_FS);
        d.click(ID_START_MINIMIZED);
        d.press(DID_OK);
    });
    EXPECT_EQ(item().name, "~Terminal");
    EXPECT_EQ(item().program, "/usr/bin/xterm");
    EXPECT_EQ(item().arguments, "-e top");
    EXPECT_EQ(item().directory, "/home");
    // The item began as ITEM_PM, and that bit is gone: a newly chosen type replaces the old one
    // and is not added to it.
    EXPECT_EQ(item().flags, ITEM_OS2 | ITEM_FULLSCREEN | ITEM_MINIMIZED);
}

// Each field holds as many characters as its record does, whatever bytes
// they take: the cedilla is typed like any letter, and a paste beyond the
// room left is cut there.
TEST_F(EditItemDataTest, FieldsHoldTheirRecordsCharactersInAnyScript) {
    // Thirty-one letters of two bytes each, 62 bytes in UTF-8, so a limit counted in bytes would
    // cut the text about half way.
    const std::string cyrillic31 = [] {
        std::string letters;
        for (int i = 0; i < 31; ++i) letters += "\u0430";
        return letters;
    }();
    withDialog([&](Dialog& d) {
        // The text has 25 characters and the name holds 23, so the final "is" is lost. The two
        // accented letters count as one each although they take two bytes.
        d.replace(ID_ITEM_NAME, "\u00c9diteur de texte fran\u00e7ais");
        EXPECT_EQ(d.text(ID_ITEM_NAME), "\u00c9diteur de texte fran\u00e7a");
        d.replace(ID_ITEM_DIRECTORY, "/home/\u00c9diteur de texte fran\u00e7ais");
        // Emptied first, so that the paste has the whole field to fill: 33 characters go in and
        // the last two are cut.
        d.replace(ID_ITEM_ARGUMENTS, "");
        d.paste(ID_ITEM_ARGUMENTS, cyrillic31 + "\u0431\u0432");
        d.press(DID_OK);
    });
    EXPECT_EQ(item().name, "\u00c9diteur de texte fran\u00e7a");
    EXPECT_EQ(item().directory, "/home/\u00c9diteur de texte fran\u00e7ais");
    EXPECT_EQ(item().arguments, cyrillic31);
}

TEST_F(EditItemDataTest, TheStartOptionsExcludeEachOther) {
    // Both start bits are set on purpose, a state the two check boxes cannot produce themselves.
    // The dialog resolves it to maximized on opening, and OK writes the item back without the
    // minimized bit.
    item().flags = ITEM_OS2 | ITEM_WINDOWED | ITEM_MINIMIZED | ITEM_MAXIMIZED;
    withDialog([](Dialog& d) {
        EXPECT_TRUE(d.checked(ID_START_MAXIMIZED));
        EXPECT_FALSE(d.checked(ID_START_MINIMIZED));
        d.click(ID_START_MINIMIZED);
        EXPECT_FALSE(d.checked(ID_START_MAXIMIZED));
        d.click(ID_START_MAXIMIZED);
        EXPECT_FALSE(d.checked(ID_START_MINIMIZED));
    });
    EXPECT_EQ(item().flags, ITEM_OS2 | ITEM_WINDOWED | ITEM_MAXIMIZED);
}

TEST_F(EditItemDataTest, WpsSettingsGreysTheTypesAndEnablesSettingsOnlyForAStoredProgram) {
    item().flags = ITEM_OS2 | ITEM_WINDOWED;
    withDialog([](Dialog& d) {
        // The item has a stored program, but without the WPS settings flag the button stays grey:
        // both are needed.
        EXPECT_FALSE(d.enabled(ID_ITEM_SETTINGS));
        d.click(ID_USE_WPS_SETTINGS);
        for (USHORT id : kSessionButtons) EXPECT_FALSE(d.enabled(id)) << id;
        EXPECT_FALSE(d.enabled(ID_START_MINIMIZED));
        EXPECT_FALSE(d.enabled(ID_START_MAXIMIZED));
        EXPECT_TRUE(d.enabled(ID_ITEM_SETTINGS));
        // What counts is the stored program, not the typed one.
        d.clear(ID_ITEM_PROGRAM);
        EXPECT_TRUE(d.enabled(ID_ITEM_SETTINGS));
        d.click(ID_USE_WPS_SETTINGS);
        for (USHORT id : kSessionButtons) EXPECT_TRUE(d.enabled(id)) << id;
        EXPECT_FALSE(d.enabled(ID_ITEM_SETTINGS));
    });
    // The reverse case: the flag is set and no program is stored. The item is set up again here
    // because the first dialog closed with OK and wrote its own state over it.
    item().program.clear();
    item().flags = ITEM_OS2 | ITEM_WINDOWED | ITEM_WPS_SETTINGS;
    withDialog([](Dialog& d) {
        d.type(ID_ITEM_PROGRAM, "/usr/bin/top");
        EXPECT_FALSE(d.enabled(ID_ITEM_SETTINGS));
    });
}

TEST_F(EditItemDataTest, PmAndObjectTypesGreyWpsSettingsAndAnObjectTheStartOptions) {
    // Starts from a DOS type, for which WPS settings are available, so that the greying seen next
    // comes from the click on PM.
    item().flags = ITEM_DOS | ITEM_WINDOWED;
    withDialog([](Dialog& d) {
        EXPECT_TRUE(d.enabled(ID_USE_WPS_SETTINGS));
        d.click(ID_TYPE_PM);
        EXPECT_FALSE(d.enabled(ID_USE_WPS_SETTINGS));
        EXPECT_TRUE(d.enabled(ID_START_MAXIMIZED));
        // Checked while the box is still enabled; the next click greys it without clearing it.
        d.click(ID_START_MAXIMIZED);
        d.click(ID_TYPE_WPS_OBJECT);
        EXPECT_FALSE(d.enabled(ID_USE_WPS_SETTINGS));
        EXPECT_FALSE(d.enabled(ID_START_MAXIMIZED));
        EXPECT_FALSE(d.enabled(ID_START_MINIMIZED));
        d.press(DID_OK);
    });
    // The greyed check box still counts.
    EXPECT_EQ(item().flags, 0x0180);
}

TEST_F(EditItemDataTest, AnEmptyNameMakesTheEntryASeparator) {
    withDialog([](Dialog& d) {
        d.clear(ID_ITEM_NAME);
        d.press(DID_OK);
    });
    EXPECT_TRUE(item().isSeparator());
}

// The file finder's choice, typed by the header reader from files written here.
struct FoundFile {
    // `write` creates the file at the path it is given and may also create nothing; `shown` is the
    // type button expected once the finder has returned that path.
    std::string name;
    std::function<void(const std::string& path)> write;
    USHORT shown;
};

// Builds a minimal DOS program file. Its header is 0x40 bytes, and the field at 0x3C holds the
// offset of a newer header, 0 if there is none. `next` is appended at 0x40, which is why that
// offset is stored. The offset is a little-endian number whose upper bytes are already zero from
// resize().
std::string MzHeader(std::string_view next) {
    std::string bytes("MZ");
    bytes.resize(0x40);
    bytes[0x3C] = next.empty() ? 0 : 0x40;
    return bytes + std::string(next);
}

class FindsTheType : public EditItemDataTest, public ::testing::WithParamInterface<FoundFile> {};

TEST_P(FindsTheType, FromTheFilesHeader) {
    const std::string path = files / GetParam().name;
    GetParam().write(path);
    // A type, a start option and the WPS flag that the finder should all replace or clear, so that
    // leftovers would show.
    item().flags = ITEM_PM | ITEM_MAXIMIZED | ITEM_WPS_SETTINGS;
    state.fileDialog.szFullFile = "/srv/old/";
    // Queued before the dialog runs, since pressing the button asks for the answer at once.
    fileDialog.chooseNext(path);
    withDialog([&](Dialog& d) {
        d.replace(ID_ITEM_NAME, "typed, not stored");
        d.press(ID_FIND_FILE);
        EXPECT_EQ(checkedTypes(d), std::vector<USHORT>{GetParam().shown});
        EXPECT_FALSE(d.checked(ID_START_MAXIMIZED));
        EXPECT_FALSE(d.checked(ID_USE_WPS_SETTINGS));
        // Choosing a file reloads the fields from the item, so a name that was typed but not
        // stored is lost.
        EXPECT_EQ(d.text(ID_ITEM_NAME), "Term");
        EXPECT_EQ(d.text(ID_ITEM_PROGRAM), path);
        // The folder is stored here without a final slash, while the folder remembered for the
        // next file dialog, checked below, ends in one.
        EXPECT_EQ(d.text(ID_ITEM_DIRECTORY), files.path());
    });
    ASSERT_EQ(fileDialog.opened.size(), 1u);
    EXPECT_EQ(fileDialog.opened[0].pszTitle, "Pennant - Find A File To Add");
    EXPECT_EQ(fileDialog.opened[0].fl, FDS_OPEN_DIALOG | FDS_CENTER);
    // The remembered folder with "*" put after it, which works because the folder keeps its final
    // slash.
    EXPECT_EQ(fileDialog.opened[0].szFullFile, "/srv/old/*");
    // The next file dialog opens where this file was.
    EXPECT_EQ(state.fileDialog.szFullFile, files.path() + "/");
    EXPECT_EQ(item().program, path);
}

// The link leads to the running test binary, which uses Qt and so serves as a real example of a
// graphical program.
std::string TestProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The PE mark is built with an explicit length of 4, as a plain literal would end at its first
// zero byte. "gone" writes nothing, so the chosen path does not exist; like the empty file and the
// script, it falls back to the OS/2 window type.
INSTANTIATE_TEST_SUITE_P(
    Files, FindsTheType,
    ::testing::Values(
        FoundFile{"script", [](const std::string& p) { WriteWholeFile(p, "#!/bin/sh\necho hi\n"); }, ID_TYPE_OS2_WIN},
        FoundFile{"qt-program", [](const std::string& p) { std::filesystem::copy_file(TestProgram(), p); }, ID_TYPE_PM},
        FoundFile{"true", [](const std::string& p) { std::filesystem::copy_file("/bin/true", p); }, ID_TYPE_OS2_WIN},
        FoundFile{"DOS.EXE", [](const std::string& p) { WriteWholeFile(p, MzHeader("")); }, ID_TYPE_DOS_WIN},
        FoundFile{"WIN32.EXE", [](const std::string& p) { WriteWholeFile(p, MzHeader(std::string("PE\0\0", 4))); },
                  ID_TYPE_WINOS2_FS},
        FoundFile{"WIN16.EXE", [](const std::string& p) { WriteWholeFile(p, MzHeader("NE")); }, ID_TYPE_WINOS2_FS},
        FoundFile{"empty", [](const std::string& p) { WriteWholeFile(p, ""); }, ID_TYPE_OS2_WIN},
        FoundFile{"gone", [](const std::string&) {}, ID_TYPE_OS2_WIN}),
    [](const ::testing::TestParamInfo<FoundFile>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "DOS.EXE"
        // becomes "DOSEXE". They must stay distinct after this. The cast is needed because
        // isalnum() is undefined for negative values.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(EditItemDataTest, AFileDialogLeftWithoutAFileChangesNothingAndForgetsTheFolder) {
    state.fileDialog.szFullFile = "/srv/old/";
    fileDialog.cancelNext();
    withDialog([](Dialog& d) { d.press(ID_FIND_FILE); });
    EXPECT_EQ(item().program, "/usr/bin/Term");
    EXPECT_EQ(item().flags, ITEM_PM);
    // The folder was set before the dialog, so an empty value shows that leaving the file dialog
    // clears it.
    EXPECT_EQ(state.fileDialog.szFullFile, "");
}

TEST_F(EditItemDataTest, ResetAndCancelBringBackTheOpeningValues) {
    const std::string path = files / "script";
    WriteWholeFile(path, "#!/bin/sh\n");
    item().arguments = "-x";
    item().directory = "/srv";
    fileDialog.chooseNext(path);
    withDialog([&](Dialog& d) {
        d.press(ID_FIND_FILE);
        d.press(ID_ITEM_RESET);
        EXPECT_EQ(d.text(ID_ITEM_PROGRAM), "/usr/bin/Term");
        EXPECT_EQ(checkedTypes(d), std::vector<USHORT>{ID_TYPE_PM});
        EXPECT_EQ(item().directory, "/srv");
        d.drop(*uris({path}));
        // The drop changes the item itself while the dialog is still open. Cancel therefore has to
        // put the opening values back; leaving the fields unsaved would not be enough.
        EXPECT_EQ(item().program, "script");
        d.press(DID_CANCEL);
    });
    EXPECT_EQ(item().name, "Term");
    EXPECT_EQ(item().program, "/usr/bin/Term");
    EXPECT_EQ(item().directory, "/srv");
    EXPECT_EQ(item().arguments, "-x");
    EXPECT_EQ(item().flags, ITEM_PM);

    withDialog([](Dialog& d) {
        d.replace(ID_ITEM_NAME, "Changed");
        // Here Esc discards the edit, as Cancel does, unlike in the Time/Date dialog, where it
        // stores.
        d.pressEsc();
    });
    EXPECT_EQ(item().name, "Term");
}

TEST_F(EditItemDataTest, ADroppedFileMakesTheItemAnObject) {
    const std::string path = files / "notes.txt";
    WriteWholeFile(path, "text");
    withDialog([&](Dialog& d) {
        EXPECT_TRUE(d.dragOver(*uris({path}), ID_ITEM_PROGRAM));
        d.drop(*uris({path}), ID_ITEM_PROGRAM);
        EXPECT_EQ(checkedTypes(d), std::vector<USHORT>{ID_TYPE_WPS_OBJECT});
        EXPECT_FALSE(d.enabled(ID_START_MAXIMIZED));
        EXPECT_FALSE(d.enabled(ID_START_MINIMIZED));
        EXPECT_EQ(d.text(ID_ITEM_PROGRAM), "notes.txt");
        d.press(DID_OK);
    });
    EXPECT_EQ(item().name, "notes.txt");
    EXPECT_EQ(item().program, "notes.txt");
    // A drop splits the path: the file name goes to the program and the folder, with its final
    // slash, to the directory. The file finder stores the whole path as the program instead.
    EXPECT_EQ(item().directory, files.path() + "/");
    EXPECT_EQ(item().flags, ITEM_WPS_OBJECT);
}

TEST_F(EditItemDataTest, ADroppedDesktopEntryIsNamedByItsOwnNameInTheUsersLanguage) {
    const std::string path = files / "org.example.Viewer.desktop";
    WriteWholeFile(path,
                   "[Desktop Entry]\nType=Application\nName=Picture Viewer\nName[de]=Bildbetrachter\n"
                   "Name[de_AT]=Bildanzeige f\u00fcr \u00d6sterreichs Bergh\u00fctten\nExec=true %f\n");
    // Selects Name[de_AT] before Name[de] and the plain Name. It is set around the drop, when the
    // entry is read, and removed afterwards so that later tests in this process do not inherit it.
    setenv("LC_ALL", "de_AT.UTF-8", 1);
    withDialog([&](Dialog& d) { d.drop(*uris({path})); });
    unsetenv("LC_ALL");
    // Cut to the 23 characters the name holds.
    EXPECT_EQ(item().name, "Bildanzeige f\u00fcr \u00d6sterre");
    EXPECT_EQ(item().program, "org.example.Viewer.desktop");
    EXPECT_EQ(item().directory, files.path() + "/");
}

TEST_F(EditItemDataTest, TwoFilesOrARemoteOneAreRefusedWhileDragging) {
    const std::string a = files / "a";
    const std::string b = files / "b";
    withDialog([&](Dialog& d) {
        EXPECT_FALSE(d.dragOver(*uris({a, b})));
        QMimeData remote;
        remote.setUrls({QUrl("https://example.org/x.desktop")});
        EXPECT_FALSE(d.dragOver(remote));
        QMimeData text;
        text.setText("/usr/bin/top");
        // Plain text is refused even over the program field, although the text is a path.
        EXPECT_FALSE(d.dragOver(text, ID_ITEM_PROGRAM));
        // Dropped in spite of the refusal, to check that the drop itself changes nothing either.
        d.drop(*uris({a, b}));
    });
    EXPECT_EQ(item().program, "/usr/bin/Term");
    EXPECT_EQ(item().flags, ITEM_PM);
}

TEST_F(EditItemDataTest, NamesAreStoredWithoutLineBreaks) {
    // A line break is allowed in a Linux file name, so a drop can bring one in. The stored program
    // then differs from the name on disk.
    const std::string path = files / "two\nlines";
    WriteWholeFile(path, "");
    withDialog([&](Dialog& d) { d.drop(*uris({path})); });
    EXPECT_EQ(item().name, "twolines");
    EXPECT_EQ(item().program, "twolines");
}

TEST_F(EditItemDataTest, SettingsOpensTheStoredProgramsObjectOrSaysItIsNotThere) {
    item().flags = ITEM_PM | ITEM_WPS_SETTINGS;
    // The one object the fake knows, with handle 7, and not the item's stored program. Finding it
    // below shows that the Settings button stores the typed program before looking it up.
    objects.known["/usr/bin/xterm"] = 7;
    withDialog([](Dialog& d) {
        d.replace(ID_ITEM_PROGRAM, "/usr/bin/xterm");
        d.press(ID_ITEM_SETTINGS);
        EXPECT_TRUE(d.isOpen());
        d.press(DID_CANCEL);
    });
    EXPECT_EQ(objects.setups, (std::vector<std::pair<HOBJECT, std::string>>{{7, "OPEN=SETTINGS"}}));
    EXPECT_TRUE(boxes.shown.empty());

    // An object item's name is its folder and its name, as stored.
    item().flags = ITEM_WPS_OBJECT | ITEM_WPS_SETTINGS;
    item().directory = "/srv/";
    withDialog([](Dialog& d) { d.press(ID_ITEM_SETTINGS); });
    // The folder "/srv/" and the program "/usr/bin/Term" are simply joined, hence the double
    // slash. It also shows that Cancel in the first dialog brought the old program back.
    EXPECT_EQ(objects.queried.back(), "/srv//usr/bin/Term");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Could not locate the specified WPS object!\n\nThe pathname and/or directory you specified may not be "
              "correct.");
    EXPECT_EQ(boxes.shown[0].title, "Pennant Error!");
    EXPECT_EQ(boxes.shown[0].style, MB_MOVEABLE | MB_ERROR | MB_OK);
    EXPECT_EQ(boxes.shown[0].owner, state.bar.windows.frame);

    // An object that nothing shows the settings of says so the same way.
    item().flags = ITEM_PM | ITEM_WPS_SETTINGS;
    // The lookup of the known program can still succeed; now the request to open its settings
    // fails.
    objects.openSucceeds = false;
    withDialog([](Dialog& d) {
        d.replace(ID_ITEM_PROGRAM, "/usr/bin/xterm");
        d.press(ID_ITEM_SETTINGS);
    });
    // One box from the object that was not found and one from this failure.
    EXPECT_EQ(boxes.shown.size(), 2u);
}

}  // namespace
}  // namespace pennant::test
