// Finding and reading desktop-entry files, bounded, so that nothing an
// applications folder can hold (a loop of links, a FIFO, a huge file, tens of
// thousands of entries) holds the bar. What the files say is left to the
// desktop-entry service (pm/desktop_entries.h).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pm::posix {

// An entry is a few KiB: a larger file is none.
inline constexpr std::size_t kLargestEntryFile = 64 * 1024;
// More entries than any desktop installs; past them the rest are left out.
inline constexpr std::size_t kMostInstalledEntries = 1000;
// Folders of applications/ visited at most, and how deep.
inline constexpr std::size_t kMostEntryFolders = 256;
inline constexpr int kDeepestEntryFolder = 8;

// The data folders: $XDG_DATA_HOME (or ~/.local/share), then $XDG_DATA_DIRS
// (or /usr/local/share:/usr/share).
std::vector<std::string> DataFolders();

// The entry file of a desktop-entry id ("org.gnome.Foo.desktop"; the
// ".desktop" may be left out), searched in the data folders under
// applications/, where a '-' of the id may stand for a subfolder.
std::optional<std::string> FindDesktopEntry(const std::string& id);

// The whole file when it is a regular file of at most `largest` bytes; never
// waits on a FIFO or device.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t largest = kLargestEntryFile);

// Calls `visit` with the id and bytes of each installed entry: the
// applications/ folders of the data folders, the user's first, each id only
// once (an earlier folder's file hides a later one's, even one that cannot be
// read), in name order within a folder. Only regular files are read; a
// folder reached again through a link is not entered again; at most
// kMostInstalledEntries files are read.
void ForEachInstalledEntry(const std::function<void(const std::string& id, const std::string& contents)>& visit);

}  // namespace pm::posix
