// A first run's menus: the installed applications grouped into the bar's
// user menus, offered only while there is no PENNANT.INI.
#include "shell/first_run_menus.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bar_fixture.h"
#include "pm/gio/gio_applications.h"
#include "shell/program.h"
#include "support/installed_entries.h"

namespace pennant::test {
namespace {

pm::InstalledApplication App(const std::string& name, std::vector<std::string> categories) {
    return {name + ".desktop", name, std::move(categories)};
}

std::vector<std::string> Titles(const std::vector<ApplicationMenu>& menus) {
    std::vector<std::string> titles;
    for (const auto& menu : menus) titles.push_back(menu.title);
    return titles;
}

TEST(GroupApplications, MainCategoryDecidesAndEntriesWithoutOneAreLeftOut) {
    const auto menus = GroupApplications({App("zed", {"TextEditor", "Development", "Utility"}),
                                          App("Atlas", {"Education", "Geography"}),
                                          App("beta", {"Development"}),
                                          App("loose", {"Calculator"}),
                                          App("nameless", {}),
                                          {"", "", {"Utility"}}});
    ASSERT_EQ(Titles(menus), (std::vector<std::string>{"~Development", "~Education"}));
    ASSERT_EQ(menus[0].applications.size(), 2u);
    EXPECT_EQ(menus[0].applications[0].name, "beta");  // by name, whatever the case
    EXPECT_EQ(menus[0].applications[1].name, "zed");
}

TEST(GroupApplications, TheSevenLargestGroupsStandInTheirOwnOrder) {
    std::vector<pm::InstalledApplication> all;
    const std::vector<std::pair<std::string, int>> sizes = {
        {"Network", 1},     {"Office", 3},   {"Graphics", 2}, {"Audio", 1}, {"Video", 1},
        {"Development", 1}, {"Settings", 2}, {"Utility", 30}, {"Game", 1},  {"Science", 2}};
    for (const auto& [category, count] : sizes)
        for (int k = 0; k < count; ++k) all.push_back(App(category + std::to_string(k + 10), {category}));

    const auto menus = GroupApplications(all);
    // Multimedia holds Audio and Video (2); of the groups of one, Internet
    // goes before Development and Games by the groups' order.
    EXPECT_EQ(Titles(menus), (std::vector<std::string>{"~Internet", "~Office", "~Graphics", "~Multimedia", "~System",
                                                       "~Utilities", "~Education"}));
    EXPECT_EQ(menus[5].applications.size(), std::size_t(MAX_ITEMS));
    EXPECT_EQ(menus[5].applications.back().name, "Utility33");
}

class FirstRunTest : public BarTest {
  protected:
    FirstRunTest() {
        UseInstalledEntries();
        pm::Services withApplications = pm::services();
        withApplications.applications = &gio;
        scoped = std::make_unique<pm::ScopedServices>(withApplications);
    }
    ~FirstRunTest() override {
        if (state && state->bar.windows.frame != NULLHANDLE) stopBar();
    }

    pm::gio::GioApplicationService gio;
    std::unique_ptr<pm::ScopedServices> scoped;
};

TEST_F(FirstRunTest, WithoutAFileTheBarOffersTheInstalledApplications) {
    startBar();
    ASSERT_EQ(state->settings.menuCount, 4);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"~Internet", {"Web Browser"}},
        {"~Graphics", {"Paint"}},
        {"~System", {"Display Settings", "Terminal"}},
        {"~Utilities", {"My Calculator", "Text Editor"}}};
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
    EXPECT_FALSE(std::filesystem::exists(iniPath()));

    // Choosing an item opens its desktop entry by id.
    objects.known["calculator.desktop"] = 7;
    state->launch.taskWaitMilliseconds = 50;  // no window comes to a scripted switch list
    command(USHORT(MenuCommandId(3) + 1));
    EXPECT_EQ(objects.setups, (std::vector<std::pair<HOBJECT, std::string>>{{7, "OPEN=DEFAULT"}}));
}

TEST_F(FirstRunTest, AUserWhoRemovedEveryMenuIsNotAskedAgain) {
    writeConfiguration([](Program& s) {
        for (int m = 0; m < s.settings.menuCount; ++m) s.settings.menus[m] = UserMenu{};
        s.settings.menuCount = 0;
    });
    startBar();
    EXPECT_EQ(state->settings.menuCount, 0);
}

TEST_F(FirstRunTest, OfferedMenusAreKeptOnceSaved) {
    writeConfiguration([](Program&) {});
    const auto reloaded = reloadConfiguration();
    ASSERT_EQ(reloaded->settings.menuCount, 4);
    EXPECT_EQ(reloaded->settings.menus[3].items[0]->program.str(), "calculator.desktop");
    EXPECT_EQ(reloaded->settings.menus[3].items[0]->flags, ITEM_WPS_OBJECT);
}

}  // namespace
}  // namespace pennant::test
