// The desktop's installed applications: the desktop entries of the XDG data
// folders that a menu of this desktop would show, and the titles the
// desktop's own menus give their groups.
#pragma once

#include <optional>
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
    // whose TryExec or Exec program is missing are left out.
    virtual std::vector<InstalledApplication> queryInstalledApplications() = 0;
    // The Name, in the user's language, of the first of these menu
    // directory files ("Office.directory") found under desktop-directories/
    // of the data folders; nothing when none is installed.
    virtual std::optional<std::string> queryMenuDirectoryName(const std::vector<std::string>& files) = 0;
};

}  // namespace pm

// None when no service is wired.
std::vector<pm::InstalledApplication> QueryInstalledApplications();
std::optional<std::string> QueryMenuDirectoryName(const std::vector<std::string>& files);
