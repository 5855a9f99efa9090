// A first run's menus: the installed applications grouped into the bar's
// user menus, offered only while there is no PENNANT.INI.
#include "shell/first_run_menus.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "bar_fixture.h"
#include "pm/qt/qt_collation.h"
#include "shell/fitted_name.h"
#include "shell/menu_mnemonics.h"
#include "shell/program.h"
#include "support/installed_entries.h"
#include "support/temp_folder.h"

namespace pennant::test {
namespace {

// The first field is the name with .desktop added, so a test can tell an application's id from its
// name.
pm::InstalledApplication App(const std::string& name, std::vector<std::string> categories) {
    return {name + ".desktop", name, std::move(categories)};
}

std::vector<std::string> Titles(const std::vector<ApplicationMenu>& menus) {
    std::vector<std::string> titles;
    for (const auto& menu : menus) titles.push_back(menu.title);
    return titles;
}

// Sets the language variables for the test's life.
class Language {
  public:
    explicit Language(const char* lang) {
        // Each of these outranks LANG for messages or sorting, so one left over from the shell
        // that runs the tests would decide the language in place of the argument.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_COLLATE"}) unsetenv(name);
        setenv("LANG", lang, 1);
    }
    // LANG ends up unset, not put back to its earlier value, so a test that depends on a language
    // makes its own Language first.
    ~Language() { unsetenv("LANG"); }
};

std::vector<std::string> Names(const ApplicationMenu& menu) {
    std::vector<std::string> names;
    for (const auto& application : menu.applications) names.push_back(application.name);
    return names;
}

TEST(GroupApplications, MainCategoryDecidesAndEntriesWithoutOneAreLeftOut) {
    // zed goes by Development, though TextEditor stands before it and Utility after it. loose has
    // no main category, nameless has no category at all, and the last entry has no name, so none
    // of these three makes a menu.
    const auto menus = GroupApplications({App("zed", {"TextEditor", "Development", "Utility"}),
                                          App("Atlas", {"Education", "Geography"}),
                                          App("beta", {"Development"}),
                                          App("loose", {"Calculator"}),
                                          App("nameless", {}),
                                          {"", "", {"Utility"}}});
    ASSERT_EQ(Titles(menus), (std::vector<std::string>{"~Development", "~Education"}));
    EXPECT_EQ(Names(menus[0]), (std::vector<std::string>{"~beta", "~zed"}));  // by name, whatever the case
}

// Seven menus of a first run left the user no slot for a menu of their own.
TEST(GroupApplications, AtMostSixMenusTheSmallestGroupsMergedIntoTheLast) {
    std::vector<pm::InstalledApplication> all;
    const std::vector<std::pair<std::string, int>> sizes = {
        {"Network", 1},     {"Office", 3},   {"Graphics", 2}, {"Audio", 1}, {"Video", 1},
        {"Development", 1}, {"Settings", 2}, {"Utility", 30}, {"Game", 1},  {"Science", 2}};
    // Counting from 10 keeps every number at two digits, so the names sort the same by text as by
    // number: Utility10 to Utility39.
    for (const auto& [category, count] : sizes)
        for (int k = 0; k < count; ++k) all.push_back(App(category + std::to_string(k + 10), {category}));

    const auto menus = GroupApplications(all);
    // Multimedia holds Audio and Video (2); of the groups of two, Education
    // goes to the last menu by the groups' order. O, T and P are taken.
    EXPECT_EQ(Titles(menus),
              (std::vector<std::string>{"~Office", "~Graphics", "~Multimedia", "~System", "~Utilities", "Ot~her"}));
    // Utility brings 30 applications, and a menu takes no more than MAX_ITEMS of them.
    EXPECT_EQ(menus[4].applications.size(), std::size_t(MAX_ITEMS));
    // The last menu stands in name order across the groups merged into it. Science10 takes the S,
    // so Science11 falls to its c.
    EXPECT_EQ(Names(menus[5]),
              (std::vector<std::string>{"~Development10", "~Game10", "~Network10", "~Science10", "S~cience11"}));
}

TEST(GroupApplications, ItemsEachGetALetterOfTheirOwnWhereOneIsLeft) {
    // Letters are given in the order of the finished menu: Fax takes f, Files i, Firefox r. ff has
    // no letter but the used f and stays without a mnemonic. It stands after Mail-Box, as it does
    // by bytes, where capitals come before small letters.
    const auto menus =
        GroupApplications({App("Firefox", {"Network"}), App("Files", {"Network"}), App("Fax", {"Network"}),
                           App("ff", {"Network"}), App("Mail~Box", {"Network"})});
    // A '~' of a name is no mnemonic of its own.
    EXPECT_EQ(Names(menus[0]), (std::vector<std::string>{"~Fax", "F~iles", "Fi~refox", "~Mail-Box", "ff"}));
}

class CollatedGroups : public testing::Test {
  protected:
    CollatedGroups() {
        pm::Services withCollation;
        withCollation.collation = &collation;
        scoped.emplace(withCollation);
    }
    // Declared before scoped and so destroyed after it: the services hold a pointer to this object
    // for as long as they are installed.
    pm::qt::QtCollation collation;
    std::optional<pm::ScopedServices> scoped;
};

// Bytes put every accented name after the plain ones.
TEST_F(CollatedGroups, ItemsStandInTheOrderOfTheUsersLanguage) {
    const Language french("fr_FR.UTF-8");
    const auto menus =
        GroupApplications({App("Inkscape", {"Graphics"}), App("\u00c9diteur d'image GIMP", {"Graphics"}),
                           App("dessin", {"Graphics"}), App("Zoom 10", {"Graphics"}), App("Zoom 9", {"Graphics"})});
    // Case and accent don't split the list, and numbers compare by value, so Zoom 9 stands before
    // Zoom 10. Zoom 9 has the z, and Zoom 10 then takes the start of its second word, the digit 1,
    // before any letter inside Zoom.
    EXPECT_EQ(Names(menus[0]),
              (std::vector<std::string>{"~dessin", "~\u00c9diteur d'image GIMP", "~Inkscape", "~Zoom 9", "Zoom ~10"}));
}

struct FitCase {
    const char* what;
    std::string name;
    std::size_t room;  // bytes
    std::string fitted;
};
// Without this, gtest would print a failing case as the raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }

class FittedNames : public testing::TestWithParam<FitCase> {};

TEST_P(FittedNames, AreCutAfterAWholeWordWithAnEllipsis) {
    const std::size_t room = GetParam().room;
    // FittedName knows no unit of its own and asks the callback whether a text fits. Here that is
    // a count of bytes, in which the ellipsis takes three and a Cyrillic letter two.
    EXPECT_EQ(FittedName(GetParam().name, [room](std::string_view text) { return text.size() <= room; }),
              GetParam().fitted);
}

// The room covers the ellipsis too. LibreOffice Start Center is 24 bytes, one too many for 23, and
// the cut name is 17 + 3 = 20. Synaptic with its dash would fit in 14 (10 + 3), yet the dash goes.
// The long word keeps 20 letters, 20 + 3 = 23. Three Cyrillic letters make 6 + 3 = 9 of 10, and a
// fourth would make 11.
INSTANTIATE_TEST_SUITE_P(
    Names, FittedNames,
    testing::Values(FitCase{"fits_whole", "LibreOffice Writer", 23, "LibreOffice Writer"},
                    FitCase{"last_word_goes", "LibreOffice Start Center", 23, "LibreOffice Start\u2026"},
                    FitCase{"words_go_until_one_fits", "GNU Image Manipulation Program", 23, "GNU Image\u2026"},
                    FitCase{"no_dash_before_the_ellipsis", "Synaptic - Package Manager", 14, "Synaptic\u2026"},
                    FitCase{"one_long_word_between_letters", "Supercalifragilisticexpialidocious", 23,
                            "Supercalifragilistic\u2026"},
                    FitCase{"never_inside_a_letter", "\u041d\u0430\u0441\u0442\u0440\u043e\u0439\u043a\u0438", 10,
                            "\u041d\u0430\u0441\u2026"}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.what); });

TEST(Mnemonics, WordStartsFirstThenAnyLetterInEveryScript) {
    // The set is carried from call to call, and WithMnemonic adds each letter it gives out. The
    // order of the checks matters: the second Cyrillic word loses its first letter because the
    // word before took it.
    MnemonicLetters taken = {U'p', U't'};
    EXPECT_EQ(WithMnemonic("Programme", taken), "P~rogramme");
    EXPECT_EQ(WithMnemonic("Text Tools", taken), "T~ext Tools");
    EXPECT_EQ(WithMnemonic("\u0411\u0440\u0430\u0443\u0437\u0435\u0440", taken),
              "~\u0411\u0440\u0430\u0443\u0437\u0435\u0440");
    // The small letter is the same key as the capital.
    EXPECT_EQ(WithMnemonic("\u0431\u0440\u0430\u0443\u0437\u0435\u0440", taken),
              "\u0431~\u0440\u0430\u0443\u0437\u0435\u0440");
    EXPECT_EQ(WithMnemonic("\u00c9cran", taken), "~\u00c9cran");
    EXPECT_EQ(WithMnemonic("\u00e9cran", taken), "\u00e9~cran");
    MnemonicLetters all;
    for (char32_t c = U'a'; c <= U'z'; ++c) all.insert(c);
    // With no letter free the name comes back unchanged. A digit counts as a letter of its own, so
    // the 9 below can still be had.
    EXPECT_EQ(WithMnemonic("xyz", all), "xyz");
    EXPECT_EQ(WithMnemonic("x 9", all), "x ~9");
}

class FirstRunTest : public BarTest {
  protected:
    FirstRunTest() {
        UseInstalledEntries();
        // Starts from the services already installed and replaces the two readers, so the windows,
        // objects and other fakes of the bar stay in place.
        pm::Services withApplications = pm::services();
        withApplications.applications = &readers.applications;
        withApplications.desktopEntries = &readers.entries;
        scoped = std::make_unique<pm::ScopedServices>(withApplications);
    }
    ~FirstRunTest() override {
        // This body runs before the members are destroyed, so a bar that a test leaves running is
        // stopped while the readers and services it uses still exist. A test that has stopped the
        // bar or dropped the state is passed over.
        if (state && state->bar.windows.frame != NULLHANDLE) stopBar();
    }

    InstalledApplicationReaders readers;
    std::unique_ptr<pm::ScopedServices> scoped;
};

TEST_F(FirstRunTest, WithoutAFileTheBarOffersTheInstalledApplications) {
    const Language english("C.UTF-8");
    startBar();
    ASSERT_EQ(state->settings.menuCount, 4);
    // P and T are kept from the titles on the bar, but each pull-down gives out its letters
    // afresh, so Paint, Terminal and Text Editor may use them.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"~Internet", {"~Web Browser"}},
        {"~Graphics", {"~Paint"}},
        {"~System Tools", {"~Display Settings", "~Terminal"}},
        {"~Accessories", {"~My Calculator", "~Text Editor"}}};
    for (int m = 0; m < state->settings.menuCount; ++m) {
        const UserMenu& menu = state->settings.menus[m];
        EXPECT_EQ(menu.name.str(), expected[m].first);
        ASSERT_EQ(menu.itemCount, expected[m].second.size()) << m;
        for (int i = 0; i < menu.itemCount; ++i) {
            EXPECT_EQ(menu.items[i]->name.str(), expected[m].second[i]);
            EXPECT_EQ(menu.items[i]->flags, ITEM_WPS_OBJECT);
        }
        // The slot is in use: its pull-down lists the items.
        EXPECT_EQ(itemIds(openPulldown(MenuCommandId(m))).size(), std::size_t(menu.itemCount)) << m;
    }
    // Offering the menus writes nothing: the file is still missing while the bar runs with them.
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    // Choosing an item opens its desktop entry by id.
    objects.known["calculator.desktop"] = 7;
    state->launch.taskWaitMilliseconds = 50;  // no window comes to a scripted switch list
    // An item's command is its menu's id plus its place counted from 1, so this is the first item
    // of the fourth menu, My Calculator. Its entry id leads to the handle 7 registered above.
    command(USHORT(MenuCommandId(3) + 1));
    EXPECT_EQ(objects.setups, (std::vector<std::pair<HOBJECT, std::string>>{{7, "OPEN=DEFAULT"}}));
}

// The titles stayed English in every language.
TEST_F(FirstRunTest, MenuTitlesAreTheDesktopsOwnInTheUsersLanguage) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"de_DE.UTF-8", {"Internet", "Grafik", "Systemwerkzeuge", "Zubeh\u00f6r"}},
        {"ru_RU.UTF-8",
         {"\u0418\u043d\u0442\u0435\u0440\u043d\u0435\u0442", "\u0413\u0440\u0430\u0444\u0438\u043a\u0430",
          "\u0421\u0438\u0441\u0442\u0435\u043c\u043d\u044b\u0435 \u0443\u0442\u0438\u043b\u0438\u0442\u044b",
          "\u0421\u0442\u0430\u043d\u0434\u0430\u0440\u0442\u043d\u044b\u0435"}},
    };
    for (const auto& [lang, titles] : cases) {
        const Language language(lang);
        startBar();
        ASSERT_EQ(state->settings.menuCount, int(titles.size())) << lang;
        MnemonicLetters letters = {U'p', U't'};  // the product menu's and the Task List's
        for (int m = 0; m < state->settings.menuCount; ++m) {
            std::string title = state->settings.menus[m].name.str();
            // insert reports false for a letter already in the set, so two titles with the same
            // mnemonic fail here, as does a title that takes P or T.
            EXPECT_TRUE(letters.insert(MnemonicOf(title)).second) << title;
            // Needs a '~' in the title: without one, find gives npos and erase throws.
            title.erase(title.find('~'), 1);
            // Whole, or cut after a whole letter with an ellipsis where the field is too small.
            if (title != titles[m]) {
                EXPECT_TRUE(title.ends_with("\u2026")) << title;
                // The ellipsis is three bytes in UTF-8. What stands before it must be the
                // beginning of the full title.
                EXPECT_TRUE(titles[m].starts_with(title.substr(0, title.size() - 3))) << title << " of " << titles[m];
            }
        }
        stopBar();
        // The next language needs a first run of its own, with a new state whose titles are made
        // under the new LANG.
        state.reset();
    }
}

// Two links to "." made the first run walk for ever, one listed a program
// once per turn, a FIFO held start-up in its open, a huge entry was read whole.
TEST_F(FirstRunTest, WhatAnApplicationsFolderCanHoldNeitherHoldsTheBarNorRepeatsAProgram) {
    TempFolder hostile;
    const std::string folder = hostile / "applications";
    std::filesystem::create_directories(folder);
    WriteWholeFile(folder + "/sketch.desktop",
                   "[Desktop Entry]\nType=Application\nName=Sketch\nExec=true\nCategories=Graphics;\n");
    std::filesystem::create_directory_symlink(".", folder + "/here");
    std::filesystem::create_directory_symlink(".", folder + "/here-too");
    // Opening a FIFO for reading blocks until a writer comes, and none comes here, so a reader
    // that opened it plainly would hang the test.
    ASSERT_EQ(mkfifo((folder + "/x.desktop").c_str(), 0600), 0);
    const int huge = open((folder + "/huge.desktop").c_str(), O_WRONLY | O_CREAT, 0600);
    // Sets the length to 1 GiB without writing any data, so the file is huge to a reader but takes
    // next to no disk space.
    ASSERT_EQ(ftruncate(huge, off_t(1) << 30), 0);
    close(huge);
    // The variable must be set by now, as a std::string can't be made from a null pointer.
    const std::string saved = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", hostile.path().c_str(), 1);

    startBar();
    // The menus are built during startBar, so the folder can be put back before they are looked
    // at.
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
    std::vector<std::string> names;
    for (int m = 0; m < state->settings.menuCount; ++m)
        for (int i = 0; i < state->settings.menus[m].itemCount; ++i)
            names.push_back(state->settings.menus[m].items[i]->name.str());
    std::sort(names.begin(), names.end());
    // Sorting brings equal names together, so finding no equal neighbours means that no name is
    // there twice.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "~Sketch"), names.end());
    // Paint is not in the folder made above, so finding it shows that the other application
    // folders were still read.
    EXPECT_NE(std::find(names.begin(), names.end(), "~Paint"), names.end());
}

TEST_F(FirstRunTest, AUserWhoRemovedEveryMenuIsNotAskedAgain) {
    writeConfiguration([](Program& s) {
        for (int m = 0; m < s.settings.menuCount; ++m) s.settings.menus[m] = UserMenu{};
        // Cleared after the loop, which counts by it. The file then exists with no menus in it,
        // and its existence, not the number of menus, is what keeps the offer away.
        s.settings.menuCount = 0;
    });
    startBar();
    EXPECT_EQ(state->settings.menuCount, 0);
}

TEST_F(FirstRunTest, OfferedMenusAreKeptOnceSaved) {
    // Changes nothing and just saves, so the file receives the menus as they were offered.
    writeConfiguration([](Program&) {});
    const auto reloaded = reloadConfiguration();
    ASSERT_EQ(reloaded->settings.menuCount, 4);
    // The saved target is the entry's id, not the name My Calculator that the menu shows.
    EXPECT_EQ(reloaded->settings.menus[3].items[0]->program.str(), "calculator.desktop");
    EXPECT_EQ(reloaded->settings.menus[3].items[0]->flags, ITEM_WPS_OBJECT);
}

}  // namespace
}  // namespace pennant::test
