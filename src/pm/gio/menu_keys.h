// The keys of a desktop entry that a menu needs, read from GLib's key file
// by the desktop-entry rules GIO follows: only those keys, each looked for
// before it is read, so that an absent key costs no error object (a
// GDesktopAppInfo reads some thirty keys and builds a translated error for
// every one an entry lacks).
#pragma once

#include <glib.h>

#include <optional>
#include <string>
#include <string_view>

#include "pm/desktop_entries.h"

namespace pm::gio {

// The lines of the entry's main group that hold those keys, with the group's
// header: all a menu reads, for the key file to parse (an entry's other
// translations, its actions and MIME types are most of its bytes). Empty when
// the file does not start with the main group.
std::string MenuLines(std::string_view contents);

// Nothing for an entry that is no application, is Hidden, or whose TryExec
// or Exec program is missing. `shown` is false for NoDisplay and for
// OnlyShowIn/NotShowIn against XDG_CURRENT_DESKTOP.
std::optional<DesktopEntryFacts> ReadMenuKeys(GKeyFile* keys);

}  // namespace pm::gio
