/*
 * Gives names numeric handles and opens what they stand for. queryObject resolves a name to a path
 * and stores it; setObjectData later takes the handle and acts on the stored path, so the name is
 * not looked up again. Plain files and links go to xdg-open through the shared starter, while
 * desktop entries go to the desktop-entry service, with the start-up callbacks told of progress.
 * Icons are looked up by name, apart from the handles.
 */
#include "pm/posix/posix_object_service.h"

#include <sys/stat.h>

#include <cctype>
#include <string_view>

#include "pm/desktop_entries.h"
#include "pm/posix/desktop_entry_files.h"
#include "pm/posix/home_directory.h"
#include "pm/posix/regular_file.h"
#include "pm/posix/spawn.h"
#include "pm/posix/startup_id.h"
#include "pm/services.h"

namespace pm::posix {

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool IsEntryFile(const std::string& path) {
    struct stat info {};
    return path.ends_with(".desktop") && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The setup string's keys ("OPEN=DEFAULT;KEY=value;"), upper-cased.
std::vector<std::string> SetupKeys(const std::string& setup) {
    std::vector<std::string> keys;
    std::string key;
    // The added ";" closes the last key. Blanks are dropped everywhere, so "open = default"
    // becomes "OPEN=DEFAULT", and empty parts vanish.
    for (char c : setup + ";") {
        if (c == ';') {
            if (!key.empty()) keys.push_back(key);
            key.clear();
        } else if (c != ' ') {
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return keys;
}

}  // namespace

HOBJECT PosixObjectService::queryObject(const std::string& name) {
    Object object;
    // The order decides what a name means: an entry file by its path, then any existing path, and
    // only then a desktop entry id. A file in the current folder therefore hides an entry id of
    // the same name.
    if (IsEntryFile(name)) {
        object.desktopEntry = true;
        object.path = name;
    } else if (Exists(name)) {
        object.path = name;
    } else if (std::optional<std::string> entry = FindDesktopEntry(name)) {
        object.desktopEntry = true;
        object.path = *entry;
    } else {
        return 0;
    }
    // Keyed by the resolved path, so an entry asked for by id and by that same path shares one
    // handle.
    const std::string key = (object.desktopEntry ? "entry:" : "path:") + object.path;
    if (auto known = handles_.find(key); known != handles_.end()) return known->second;
    objects_.push_back(object);
    // The size after the push makes the first handle 1, leaving 0 to mean not found.
    const auto handle = static_cast<HOBJECT>(objects_.size());
    handles_[key] = handle;
    return handle;
}

bool PosixObjectService::setObjectData(HOBJECT object, const std::string& setup) {
    if (object == 0 || object > objects_.size()) return false;
    // Keys act in the order given and the last one decides the answer. An unknown key ends the run
    // with false, though earlier keys have already acted; an empty setup also gives false.
    bool done = false;
    for (const std::string& key : SetupKeys(setup)) {
        if (key == "OPEN=DEFAULT") {
            done = openDefault(objects_[object - 1]);
        } else if (key == "OPEN=SETTINGS") {
            done = showProperties && showProperties(objects_[object - 1].path);
        } else {
            return false;  // no other setting is kept here
        }
    }
    return done;
}

std::string PosixObjectService::queryObjectIcon(const std::string& name) {
    if (auto known = icons_.find(name); known != icons_.end()) return known->second;
    // The empty string is stored before the lookup, so a name without an icon is remembered too
    // and not searched for again.
    std::string& icon = icons_[name];
    DesktopEntryService* entries = services().desktopEntries;
    std::optional<std::string> file = IsEntryFile(name) ? std::optional<std::string>(name) : std::nullopt;
    if (!file && !Exists(name)) file = FindDesktopEntry(name);
    // Contents are read only when the service exists, which is why the next line may use `entries`
    // unchecked.
    const std::optional<std::string> contents = file && entries ? ReadSmallFile(*file) : std::nullopt;
    if (const auto facts = contents ? entries->readEntry(*contents) : std::nullopt) icon = facts->icon;
    return icon;
}

bool PosixObjectService::openDefault(const Object& object) {
    if (!object.desktopEntry) return started({{"xdg-open", object.path}, {}, {}});
    return launchEntry(object.path);
}

bool PosixObjectService::launchEntry(const std::string& file) {
    DesktopEntryService* entries = services().desktopEntries;
    // Only a small regular file is handed on: GIO's own open would wait on a FIFO.
    if (!entries || !ReadSmallFile(file)) return false;
    EntryLaunchRequest request;
    request.file = file;
    request.environment = starter_.mergedEnvironment({});
    // GIO hands on a start-up id of this launch's own where the entry takes one.
    std::erase_if(request.environment, [](const std::string& line) {
        return line.starts_with("DESKTOP_STARTUP_ID=") || line.starts_with("XDG_ACTIVATION_TOKEN=");
    });
    request.homeFolder = HomeDirectory();
    // "/a/b/foo.desktop" gives "foo"; the 8 is the length of ".desktop".
    std::string program = file.substr(file.rfind('/') + 1);
    if (program.ends_with(".desktop")) program.resize(program.size() - 8);
    // The counter rises with each attempt, so two launches differ in it even when the user time is
    // unknown and passed as 0.
    request.startupId = NewStartupId(program, userTime ? userTime() : 0, ++entryLaunches_);
    // The callback holds references to `request` and `program`, so it may be called only while
    // this method runs.
    request.startupIdTaken = [&] {
        if (startupBegun) startupBegun(request.startupId, program);
    };
    const EntryLaunchResult result = entries->launchEntry(request);
    // An entry may yield a link instead of a program; the link is opened like a plain file.
    if (!result.link.empty()) return started({{"xdg-open", result.link}, {}, {}});
    // Only a launch whose start-up id was taken is reported as failed, as no other was announced.
    if (!result.started && result.startupIdTaken && startupFailed) startupFailed(request.startupId);
    return result.started;
}

}  // namespace pm::posix
