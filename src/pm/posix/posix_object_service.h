// Desktop objects on Linux: files, folders and desktop entries (by id, or
// an entry file by its path), opened with their default application or, for
// an entry, through the desktop-entry service with a start-up id of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pm/object.h"
#include "pm/posix/spawn.h"

namespace pm::posix {

class PosixObjectService : public ObjectService {
  public:
    explicit PosixObjectService(ProgramStarter& starter) : starter_(starter) {}

    // What "OPEN=SETTINGS" asks: a properties window for the file or entry
    // at the path; false when nothing shows one.
    std::function<bool(const std::string& path)> showProperties;
    // The X server time of the user's latest action, for the start-up id; 0 unknown.
    std::function<std::uint32_t()> userTime;
    // Tells the desktop a launch with this start-up id is beginning (before
    // the program starts, only for an entry that takes part in start-up
    // notification), or failed.
    std::function<void(const std::string& startupId, const std::string& program)> startupBegun;
    std::function<void(const std::string& startupId)> startupFailed;

    HOBJECT queryObject(const std::string& name) override;
    bool setObjectData(HOBJECT object, const std::string& setup) override;
    std::string queryObjectIcon(const std::string& name) override;

  private:
    struct Object {
        bool desktopEntry = false;
        std::string path;  // the file or folder, or the entry's file
    };
    bool openDefault(const Object& object);
    bool launchEntry(const std::string& file);
    bool started(const SpawnRequest& request) { return starter_.start(request) == 0; }

    ProgramStarter& starter_;
    unsigned entryLaunches_ = 0;  // numbers each launch's start-up id

    std::vector<Object> objects_;  // handle n is objects_[n - 1]
    std::map<std::string, HOBJECT> handles_;
    // Each entry's icon is read once: menus ask at every opening.
    std::map<std::string, std::string> icons_;
};

}  // namespace pm::posix
