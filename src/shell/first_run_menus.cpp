#include "shell/first_run_menus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include "bar/bar_operations.h"

namespace pennant {

namespace {

struct Group {
    const char* title;
    std::vector<const char*> categories;  // the desktop's main categories it holds
};

// In the order ties are settled and the menus stand on the bar.
const std::array<Group, 9> kGroups = {{
    {"~Internet", {"Network"}},
    {"~Office", {"Office"}},
    {"~Graphics", {"Graphics"}},
    {"~Multimedia", {"AudioVideo", "Audio", "Video"}},
    {"~Development", {"Development"}},
    {"~System", {"System", "Settings"}},
    {"~Utilities", {"Utility"}},
    {"G~ames", {"Game"}},
    {"~Education", {"Education", "Science"}},
}};

// The group of the entry's first main category; kGroups.size() for none.
std::size_t GroupOf(const pm::InstalledApplication& application) {
    for (const std::string& category : application.categories) {
        for (std::size_t g = 0; g < kGroups.size(); ++g) {
            for (const char* main : kGroups[g].categories)
                if (category == main) return g;
        }
    }
    return kGroups.size();
}

std::string Folded(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

bool ByName(const pm::InstalledApplication& a, const pm::InstalledApplication& b) {
    const std::string fa = Folded(a.name), fb = Folded(b.name);
    return fa != fb ? fa < fb : a.id < b.id;
}

}  // namespace

std::vector<ApplicationMenu> GroupApplications(std::vector<pm::InstalledApplication> applications) {
    std::array<std::vector<pm::InstalledApplication>, kGroups.size()> grouped;
    for (pm::InstalledApplication& application : applications) {
        // An item holds the entry's id whole; a nameless item would be a separator.
        if (application.name.empty() || application.id.size() >= PATH_FIELD) continue;
        const std::size_t g = GroupOf(application);
        if (g < kGroups.size()) grouped[g].push_back(std::move(application));
    }

    std::vector<std::size_t> chosen;
    for (std::size_t g = 0; g < kGroups.size(); ++g)
        if (!grouped[g].empty()) chosen.push_back(g);
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](std::size_t a, std::size_t b) { return grouped[a].size() > grouped[b].size(); });
    if (chosen.size() > std::size_t(MAX_MENUS)) chosen.resize(MAX_MENUS);
    std::sort(chosen.begin(), chosen.end());

    std::vector<ApplicationMenu> menus;
    for (std::size_t g : chosen) {
        std::vector<pm::InstalledApplication>& members = grouped[g];
        std::sort(members.begin(), members.end(), ByName);
        if (members.size() > std::size_t(MAX_ITEMS)) members.resize(MAX_ITEMS);
        menus.push_back({kGroups[g].title, std::move(members)});
    }
    return menus;
}

void OfferInstalledApplications(Program& program) {
    const std::vector<ApplicationMenu> menus = GroupApplications(QueryInstalledApplications());
    for (const ApplicationMenu& offered : menus) {
        const int m = program.settings.menuCount++;
        UserMenu& menu = program.settings.menus[m];
        menu.name = offered.title;
        menu.itemCount = 0;
        for (const pm::InstalledApplication& application : offered.applications) {
            auto item = std::make_unique<MenuItem>();
            // A '~' of the name would mark a mnemonic.
            std::string name = application.name;
            std::replace(name.begin(), name.end(), '~', '-');
            item->name = name;
            item->program = application.id;
            item->flags = ITEM_WPS_OBJECT;
            menu.items[menu.itemCount++] = std::move(item);
        }
        ActivateUserMenuSlot(program.settings, program.bar, m);
    }
}

}  // namespace pennant
