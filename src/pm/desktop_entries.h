// Desktop entries (the freedesktop .desktop files) as the desktop's own
// library reads and launches them, so that names, filters and launches agree
// with every other menu of the desktop. The files are found and read by the
// caller, bounded; the service only interprets what it is handed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pm {

struct DesktopEntryFacts {
    std::string name;                     // in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
    std::string icon;                     // a theme icon name or an absolute file; empty for none
    std::vector<std::string> categories;  // in the entry's order
    bool shown = false;                   // a menu of this desktop shows it: not NoDisplay, OnlyShowIn/NotShowIn
};

struct EntryLaunchRequest {
    std::string file;                      // the entry's file, checked to be a small regular file
    std::vector<std::string> environment;  // "NAME=value": the whole environment of the program
    std::string homeFolder;                // where it runs when the entry names no Path
    std::string startupId;                 // handed to the program for its start-up notice; may be empty
    // Called, before the program starts, when the entry takes part in
    // start-up notification and so is handed the id.
    std::function<void()> startupIdTaken;
};

struct EntryLaunchResult {
    bool started = false;
    std::string link;  // a link entry's URL, for the caller to open; the entry itself starts nothing
    bool startupIdTaken = false;
};

class DesktopEntryService {
  public:
    virtual ~DesktopEntryService() = default;
    // An application entry's facts from its bytes; nothing when it is no
    // application, is hidden, or its TryExec or Exec program is missing.
    virtual std::optional<DesktopEntryFacts> readEntry(const std::string& contents) = 0;
    // Starts the entry with its field codes filled (no files), over the
    // session bus when it is DBusActivatable, in a session of its own.
    virtual EntryLaunchResult launchEntry(const EntryLaunchRequest& request) = 0;
    // The Name of a desktop-directories file in the user's language.
    virtual std::optional<std::string> directoryName(const std::string& contents) = 0;
};

}  // namespace pm
