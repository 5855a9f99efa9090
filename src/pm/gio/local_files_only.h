// GIO's virtual file system, chosen once per process: the bar only reads
// local files, so GIO must not start gvfs's daemons over D-Bus for it.
#pragma once

namespace pm::gio {

// Picks the local file system for this process; what the programs the bar
// starts are given is untouched.
void UseLocalFilesOnly();

}  // namespace pm::gio
