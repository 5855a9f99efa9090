// The desktop-entry service behind a module loaded on the first entry read
// (dlopen), so that GIO and GObject cost nothing at a start that reads no
// entry. Without the module no entry can be read or launched; the reason is
// said once on stderr.
#pragma once

#include <memory>
#include <string>

#include "pm/desktop_entries.h"

namespace pm::posix {

class GioModuleService final : public pm::DesktopEntryService {
  public:
    explicit GioModuleService(std::string modulePath);
    ~GioModuleService() override;

    std::optional<DesktopEntryFacts> readEntry(const std::string& contents) override;
    EntryLaunchResult launchEntry(const EntryLaunchRequest& request) override;
    std::optional<std::string> directoryName(const std::string& contents) override;

    // The module beside a program at `executableDir`, where the build and an
    // install put it.
    static std::string ModuleBeside(const std::string& executableDir);

  private:
    pm::DesktopEntryService* loaded();

    std::string modulePath_;
    bool tried_ = false;
    std::unique_ptr<pm::DesktopEntryService> service_;
};

}  // namespace pm::posix
