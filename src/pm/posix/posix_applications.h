// The installed applications: the entry files found by a bounded walk of
// the applications folders, each read by the desktop-entry service.
#pragma once

#include "pm/desktop_entries.h"
#include "pm/installed_applications.h"

namespace pm::posix {

class PosixApplicationService : public ApplicationService {
  public:
    explicit PosixApplicationService(DesktopEntryService& entries) : entries_(entries) {}

    std::vector<InstalledApplication> queryInstalledApplications() override;
    std::optional<std::string> queryMenuDirectoryName(const std::vector<std::string>& files) override;

  private:
    DesktopEntryService& entries_;
};

}  // namespace pm::posix
