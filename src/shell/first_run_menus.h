// A new user's first menus: with no PENNANT.INI yet, the bar offers the
// desktop's installed applications grouped by their main category.
#pragma once

#include <string>
#include <vector>

#include "pm/installed_applications.h"
#include "shell/program.h"

namespace pennant {

struct ApplicationMenu {
    std::string title;
    std::vector<pm::InstalledApplication> applications;  // by name, at most MAX_ITEMS
};

// At most MAX_MENUS menus, the largest groups first chosen (ties in the
// groups' own order), shown in the groups' own order. Entries of no main
// category this bar groups are left out.
std::vector<ApplicationMenu> GroupApplications(std::vector<pm::InstalledApplication> applications);

// Fills the user menus with the installed applications as object items and
// brings their slots into use. Nothing is written until the user saves.
void OfferInstalledApplications(Program& program);

}  // namespace pennant
