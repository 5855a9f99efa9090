/*
 * Turns the list of installed applications into user menus. GroupApplications sorts the entries
 * into the fixed groups by category, lets ChooseMenus settle which groups stand alone and which
 * are merged, and then orders, cuts and marks the names. OfferInstalledApplications copies the
 * result into the settings and brings each slot into use. The order of steps matters: merging
 * comes before sorting, sorting before the cut to MAX_ITEMS, and mnemonics are given last, to the
 * entries that remain.
 */
#include "shell/first_run_menus.h"

#include <algorithm>
#include <array>
#include <memory>

#include "bar/bar_operations.h"
#include "pm/collation.h"
#include "shell/fitted_name.h"
#include "shell/menu_mnemonics.h"

namespace pennant {

namespace {

struct Group {
    const char* title;                     // English, when the desktop has no directory file for it
    std::vector<const char*> directories;  // the desktop's files that title it, by desktop
    std::vector<const char*> categories;   // the main categories it holds
};

// In the order ties are settled and the menus stand on the bar.
const std::array<Group, 9> kGroups = {{
    {"Internet",
     {"Network.directory", "xfce-network.directory", "lxde-network.directory", "kf5-internet.directory"},
     {"Network"}},
    {"Office",
     {"Office.directory", "xfce-office.directory", "lxde-office.directory", "kf5-office.directory"},
     {"Office"}},
    {"Graphics",
     {"Graphics.directory", "xfce-graphics.directory", "lxde-graphics.directory", "kf5-graphics.directory"},
     {"Graphics"}},
    {"Multimedia",
     {"AudioVideo.directory", "xfce-multimedia.directory", "lxde-audio-video.directory", "kf5-multimedia.directory"},
     {"AudioVideo", "Audio", "Video"}},
    {"Development",
     {"Development.directory", "xfce-development.directory", "lxde-development.directory", "kf5-development.directory"},
     {"Development"}},
    {"System",
     {"System-Tools.directory", "xfce-system.directory", "lxde-system.directory", "kf5-system.directory"},
     {"System", "Settings"}},
    {"Utilities",
     {"Utility.directory", "xfce-accessories.directory", "lxde-utility.directory", "kf5-utilities.directory"},
     {"Utility"}},
    {"Games", {"Game.directory", "xfce-games.directory", "lxde-game.directory", "kf5-games.directory"}, {"Game"}},
    {"Education",
     {"Education.directory", "xfce-education.directory", "lxde-education.directory", "kf5-education.directory"},
     {"Education", "Science"}},
}};

// Kept out of kGroups and without categories, so GroupOf cannot choose it; only ChooseMenus brings
// it in.
const Group kOther = {"Other", {"X-GNOME-Other.directory", "xfce-other.directory", "lxde-other.directory"}, {}};

// The product menu's and the Task List's letters.
const MnemonicLetters kBarLetters = {U'p', U't'};

// The group of the entry's first main category; kGroups.size() for none.
std::size_t GroupOf(const pm::InstalledApplication& application) {
    // The entry's own order of categories decides, not the table's: "Game" before "Network" gives
    // Games, index 7, although Internet is index 0.
    for (const std::string& category : application.categories) {
        for (std::size_t g = 0; g < kGroups.size(); ++g) {
            for (const char* main : kGroups[g].categories)
                if (category == main) return g;
        }
    }
    return kGroups.size();
}

// Names that collate as equal are ordered by id, so that two entries of the same name still have a
// settled order.
bool ByName(const pm::InstalledApplication& a, const pm::InstalledApplication& b) {
    const ULONG order = WinCompareStrings(a.name, b.name);
    return order != WCS_EQ ? order == WCS_LT : a.id < b.id;
}

// The directory files are handed over in the group's order, and the English title stands in when
// they yield none.
std::string TitleOf(const Group& group) {
    const std::vector<std::string> files(group.directories.begin(), group.directories.end());
    return QueryMenuDirectoryName(files).value_or(group.title);
}

// The text cut to the field with room left for its "~", then marked.
template <typename Field>
std::string MarkedToFit(std::string text, MnemonicLetters& taken) {
    // A '~' of the text would mark a mnemonic of its own.
    std::replace(text.begin(), text.end(), '~', '-');
    // Each candidate is measured with a "~" added, because WithMnemonic lengthens the text after
    // the cut. Without that, a name that just filled the field would lose its end once marked.
    const std::string fitted =
        FittedName(text, [](std::string_view cut) { return FitsField<Field>(std::string(cut) + "~"); });
    return WithMnemonic(fitted, taken);
}

// The pointer refers to an entry of kGroups or to kOther, which last as long as the program, so
// moving the menu about is no concern.
struct GroupedMenu {
    const Group* group;
    std::vector<pm::InstalledApplication> members;
};

// The groups that get a menu of their own, in the groups' order, with the
// rest merged into "Other" at the end.
std::vector<GroupedMenu> ChooseMenus(std::array<std::vector<pm::InstalledApplication>, kGroups.size()>& grouped) {
    std::vector<std::size_t> filled;
    for (std::size_t g = 0; g < kGroups.size(); ++g)
        if (!grouped[g].empty()) filled.push_back(g);
    std::vector<GroupedMenu> menus;
    // Everything fits, so no "Other" is made. The member lists are moved out, which leaves the
    // caller's `grouped` used up.
    if (filled.size() <= std::size_t(kFirstRunMenus)) {
        for (std::size_t g : filled) menus.push_back({&kGroups[g], std::move(grouped[g])});
        return menus;
    }
    std::vector<std::size_t> largest = filled;
    // A stable sort keeps groups of equal size in table order, so of two groups with 8 entries
    // each the earlier one wins the last free place.
    std::stable_sort(largest.begin(), largest.end(),
                     [&](std::size_t a, std::size_t b) { return grouped[a].size() > grouped[b].size(); });
    // One place is held back for "Other". If kFirstRunMenus were 5 and 7 groups were filled, the 4
    // largest would stay and 3 would be merged, 5 menus in all. The resize can only shrink the
    // list, as it is longer than kFirstRunMenus here.
    largest.resize(kFirstRunMenus - 1);
    GroupedMenu other{&kOther, {}};
    // Walks `filled` and not `largest`, so the menus come out in table order and not by size.
    for (std::size_t g : filled) {
        if (std::find(largest.begin(), largest.end(), g) != largest.end()) {
            menus.push_back({&kGroups[g], std::move(grouped[g])});
        } else {
            // Members are appended group by group; GroupApplications sorts them into one order by
            // name afterwards.
            for (auto& application : grouped[g]) other.members.push_back(std::move(application));
        }
    }
    menus.push_back(std::move(other));
    return menus;
}

}  // namespace

std::vector<ApplicationMenu> GroupApplications(std::vector<pm::InstalledApplication> applications) {
    std::array<std::vector<pm::InstalledApplication>, kGroups.size()> grouped;
    for (pm::InstalledApplication& application : applications) {
        // An item holds the entry's id whole; a nameless item would be a separator.
        if (application.name.empty() || application.id.size() >= PATH_FIELD) continue;
        const std::size_t g = GroupOf(application);
        // kGroups.size() stands for no group and is no valid index, so such an entry is dropped.
        if (g < kGroups.size()) grouped[g].push_back(std::move(application));
    }

    std::vector<ApplicationMenu> menus;
    // Shared by all titles and started with the letters already used on the bar: a title "Tools"
    // cannot have "t" and becomes "T~ools".
    MnemonicLetters titleLetters = kBarLetters;
    for (GroupedMenu& chosen : ChooseMenus(grouped)) {
        std::vector<pm::InstalledApplication>& members = chosen.members;
        std::sort(members.begin(), members.end(), ByName);
        // Cut after sorting, so the entries kept are the first MAX_ITEMS by name.
        if (members.size() > std::size_t(MAX_ITEMS)) members.resize(MAX_ITEMS);
        // A new set for each menu, as letters need to differ only within one pull-down. Marking
        // comes after the sort, so a "~" does not affect the collation, and entries cut off use up
        // no letters.
        MnemonicLetters itemLetters;
        for (pm::InstalledApplication& member : members)
            member.name = MarkedToFit<decltype(MenuItem::name)>(member.name, itemLetters);
        menus.push_back(
            {MarkedToFit<decltype(UserMenu::name)>(TitleOf(*chosen.group), titleLetters), std::move(members)});
    }
    return menus;
}

void OfferInstalledApplications(Program& program) {
    const std::vector<ApplicationMenu> menus = GroupApplications(QueryInstalledApplications());
    for (const ApplicationMenu& offered : menus) {
        // Menus are added behind those already counted, so menuCount and the menus offered
        // together must stay within the slots of `menus`.
        const int m = program.settings.menuCount++;
        UserMenu& menu = program.settings.menus[m];
        menu.name = offered.title;
        menu.itemCount = 0;
        for (const pm::InstalledApplication& application : offered.applications) {
            auto item = std::make_unique<MenuItem>();
            item->name = application.name;
            // Holds the entry's id and not a path, which the object flag below tells apart.
            // GroupApplications has already left out ids too long for the field.
            item->program = application.id;
            item->flags = ITEM_WPS_OBJECT;
            menu.items[menu.itemCount++] = std::move(item);
        }
        ActivateUserMenuSlot(program.settings, program.bar, m);
    }
}

}  // namespace pennant
