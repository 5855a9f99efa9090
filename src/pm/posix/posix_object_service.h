// Desktop objects on Linux: files, folders and desktop entries (by id, or
// an entry file by its path), opened with their default application or, for
// an entry, by its own command.
#pragma once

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

    HOBJECT queryObject(const std::string& name) override;
    bool setObjectData(HOBJECT object, const std::string& setup) override;

  private:
    struct Object {
        bool desktopEntry = false;
        std::string path;  // the file or folder, or the entry's file
    };
    bool openDefault(const Object& object);
    bool started(const SpawnRequest& request) { return starter_.start(request) == 0; }

    ProgramStarter& starter_;

    std::vector<Object> objects_;  // handle n is objects_[n - 1]
    std::map<std::string, HOBJECT> handles_;
};

}  // namespace pm::posix
