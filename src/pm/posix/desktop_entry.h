// Desktop entries (the freedesktop .desktop files) as far as opening one
// needs: finding it by its id and reading its command.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pm::posix {

struct DesktopEntry {
    std::string file;
    std::string name;  // the Name key in the user's language, else the plain one
    std::string exec;  // the Exec key, escapes of the string value undone
    std::string path;  // the Path key: the folder to run in
    std::string url;   // the URL key of a link entry
    bool terminal = false;
};

// The entry file of a desktop-entry id ("org.gnome.Foo.desktop"; the
// ".desktop" may be left out), searched in $XDG_DATA_HOME and $XDG_DATA_DIRS
// under applications/, where a '-' of the id may stand for a subfolder.
std::optional<std::string> FindDesktopEntry(const std::string& id);

// The [Desktop Entry] group of the file; nothing when it cannot be read or is
// no regular file of at most 64 KiB. The language of Name follows LC_ALL,
// LC_MESSAGES and LANG.
std::optional<DesktopEntry> ReadDesktopEntry(const std::string& file);

// The entry's command as program and arguments: the Exec value split by the
// desktop-entry quoting rules (those of pm/word_split.h, where inside "..."
// a backslash also escapes $ and `), with the field
// codes (%f, %U, %i, ...) removed and %% made a %.
std::vector<std::string> DesktopEntryCommand(const std::string& exec);

}  // namespace pm::posix
