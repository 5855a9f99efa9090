// The desktop's installed applications: the desktop entries of the XDG data
// folders that a menu of this desktop would show.
#pragma once

#include <string>
#include <vector>

namespace pm {

struct InstalledApplication {
    std::string id;                       // "org.gnome.Calculator.desktop", as WinQueryObject takes it
    std::string name;                     // in the user's language
    std::vector<std::string> categories;  // in the entry's order
};

class ApplicationService {
  public:
    virtual ~ApplicationService() = default;
    // Entries that are hidden, not for display, not for this desktop or
    // whose TryExec program is missing are left out.
    virtual std::vector<InstalledApplication> queryInstalledApplications() = 0;
};

}  // namespace pm

// None when no service is wired.
std::vector<pm::InstalledApplication> QueryInstalledApplications();
