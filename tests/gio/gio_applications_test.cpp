// The installed applications as GIO reads them from private XDG folders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "support/installed_entries.h"

namespace pennant::test {
namespace {

using Names = std::vector<std::pair<std::string, std::string>>;  // id, name

// Sorted by id and then name, so tests compare against a fixed order whatever order the query
// returns.
Names ShownApplications() {
    UseInstalledEntries();
    InstalledApplicationReaders readers;
    Names shown;
    for (const auto& application : readers.applications.queryInstalledApplications())
        shown.emplace_back(application.id, application.name);
    std::sort(shown.begin(), shown.end());
    return shown;
}

// Puts the process in one language for a scope. LANGUAGE, LC_ALL and LC_MESSAGES are cleared first
// because each of them outranks LANG when messages are chosen. The destructor removes LANG alone,
// so a test that sets one of the others must unset it itself.
class Language {
  public:
    explicit Language(const char* lang) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
        setenv("LANG", lang, 1);
    }
    ~Language() { unsetenv("LANG"); }
};

// The whole list is compared, so an entry that should stay hidden fails the test just as a missing
// one does.
TEST(GioApplications, OnlyWhatThisDesktopShowsWithTheUsersOwnEntriesFirst) {
    const Language english("C.UTF-8");
    const Names expected = {{"calculator.desktop", "My Calculator"}, {"display.desktop", "Display Settings"},
                            {"editor.desktop", "Text Editor"},       {"paint.desktop", "Paint"},
                            {"terminal.desktop", "Terminal"},        {"uncategorised.desktop", "Uncategorised"},
                            {"web.desktop", "Web Browser"}};
    EXPECT_EQ(ShownApplications(), expected);
}

TEST(GioApplications, NamesInTheUsersLanguage) {
    const Language german("de_DE.UTF-8");
    const Names shown = ShownApplications();
    EXPECT_NE(std::find(shown.begin(), shown.end(), Names::value_type{"web.desktop", "Webbrowser"}), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), Names::value_type{"calculator.desktop", "Mein Rechner"}),
              shown.end());
    // Paint keeps the name it has under C.UTF-8, so an entry can appear in a German list with an
    // unchanged name.
    EXPECT_NE(std::find(shown.begin(), shown.end(), Names::value_type{"paint.desktop", "Paint"}), shown.end());
}

// LANGUAGE goes before LANG, as in every program of the desktop.
TEST(GioApplications, TheLanguageListComesFirst) {
    const Language german("de_DE.UTF-8");
    // Has to follow the Language object, whose constructor clears LANGUAGE.
    setenv("LANGUAGE", "fr:de", 1);
    const Names shown = ShownApplications();
    unsetenv("LANGUAGE");
    // With "fr:de" the editor gets its French name, while the calculator falls through to the
    // German one. LANG alone would have given German for both.
    EXPECT_NE(std::find(shown.begin(), shown.end(), Names::value_type{"editor.desktop", "\u00c9diteur de texte"}),
              shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), Names::value_type{"calculator.desktop", "Mein Rechner"}),
              shown.end());
}

// Vectors compare element by element, so "TerminalEmulator" before "System" would fail. An entry
// without categories gives an empty list.
TEST(GioApplications, CategoriesInTheEntrysOrder) {
    UseInstalledEntries();
    InstalledApplicationReaders readers;
    std::map<std::string, std::vector<std::string>> categories;
    for (const auto& application : readers.applications.queryInstalledApplications())
        categories[application.id] = application.categories;
    EXPECT_EQ(categories["terminal.desktop"], (std::vector<std::string>{"System", "TerminalEmulator"}));
    EXPECT_EQ(categories["uncategorised.desktop"], std::vector<std::string>{});
}

}  // namespace
}  // namespace pennant::test
