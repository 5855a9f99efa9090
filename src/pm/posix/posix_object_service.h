// Desktop objects on Linux: files, folders and desktop entries, opened with
// their default application.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pm/object.h"

namespace pm::posix {

class PosixObjectService : public ObjectService {
  public:
    HOBJECT queryObject(const std::string& name) override;
    bool setObjectData(HOBJECT object, const std::string& setup) override;

  private:
    struct Object {
        bool desktopEntry = false;
        std::string path;  // the file or folder, or the entry's file
    };
    bool openDefault(const Object& object);

    std::vector<Object> objects_;  // handle n is objects_[n - 1]
    std::map<std::string, HOBJECT> handles_;
};

}  // namespace pm::posix
