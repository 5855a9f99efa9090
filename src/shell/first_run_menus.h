// A new user's first menus: with no PENNANT.INI yet, the bar offers the
// desktop's installed applications grouped by their main category, titled
// as the desktop's own menus title those groups.
#pragma once

#include <string>
#include <vector>

#include "pm/installed_applications.h"
#include "shell/program.h"

namespace pennant {

// At most this many menus, so that one slot stays free for the user's own.
inline constexpr int kFirstRunMenus = MAX_MENUS - 1;

struct ApplicationMenu {
    std::string title;                                   // with its "~"
    std::vector<pm::InstalledApplication> applications;  // in the user's order, at most MAX_ITEMS, names with "~"
};

// One menu per group of the desktop's main categories that holds an
// application, shown in the groups' own order. With more groups than
// kFirstRunMenus, the kFirstRunMenus - 1 largest keep their menus (ties in the
// groups' order) and the others are merged into a last menu, "Other". Entries
// of no main category this bar groups are left out. Titles come from the
// desktop's menu directory files in the user's language (English without
// them); names are sorted by the user's collation and cut to the field at a
// word. Each title and name gets a mnemonic of its own where one is free.
std::vector<ApplicationMenu> GroupApplications(std::vector<pm::InstalledApplication> applications);

// Fills the user menus with the installed applications as object items and
// brings their slots into use. Nothing is written until the user saves.
void OfferInstalledApplications(Program& program);

}  // namespace pennant
