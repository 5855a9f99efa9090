// What GIO is told once per process, before its first use.
#pragma once

namespace pm::gio {

// - GIO's virtual file system is the local one: the bar only reads local
//   files, so GIO must not start gvfs's daemons over D-Bus for it.
// - GIO's own list of installed applications sees no folder: every
//   GDesktopAppInfo made would otherwise walk all applications folders
//   first, following links for ever, where ours is bounded
//   (pm/posix/desktop_entry_files.h). Its folders are read from GLib's XDG
//   folders, which GLib reads once; they are pointed at `quietFolder` (an
//   existing folder without an applications/ of its own, which GIO then
//   watches) for that one reading, and the variables are put back.
// What the programs the bar starts are given is untouched.
void PrepareGio(const char* quietFolder);

}  // namespace pm::gio
