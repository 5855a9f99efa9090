// The installed applications as GIO's GDesktopAppInfo reads them.
#pragma once

#include "pm/installed_applications.h"

namespace pm::gio {

class GioApplicationService : public ApplicationService {
  public:
    std::vector<InstalledApplication> queryInstalledApplications() override;
};

}  // namespace pm::gio
