// Desktop entries through GLib and GIO: the keys a menu needs read from
// GLib's key file by GIO's rules (menu_keys.h: names by the user's
// languages, Hidden, NoDisplay, OnlyShowIn, TryExec, the Exec program), and
// launches by GIO's GDesktopAppInfo (field codes, DBusActivatable, Terminal).
#pragma once

#include "pm/desktop_entries.h"

namespace pm::gio {

class GioDesktopEntryService : public DesktopEntryService {
  public:
    // Prepares GIO for the process (pm/gio/gio_process_setup.h).
    GioDesktopEntryService();

    std::optional<DesktopEntryFacts> readEntry(const std::string& contents) override;
    EntryLaunchResult launchEntry(const EntryLaunchRequest& request) override;
    std::optional<std::string> directoryName(const std::string& contents) override;
};

}  // namespace pm::gio
