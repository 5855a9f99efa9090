// Desktop objects. On Linux an object is an existing file or folder, or a
// desktop entry named by its id ("firefox-esr.desktop", the ".desktop" may be
// left out) found in the XDG data folders.
#pragma once

#include <string>

#include "pm/types.h"

using HOBJECT = ULONG;

namespace pm {

class ObjectService {
  public:
    virtual ~ObjectService() = default;
    // The object named, or 0 when the name is neither a path nor an entry.
    virtual HOBJECT queryObject(const std::string& name) = 0;
    // "OPEN=DEFAULT" opens the object with its default application. False
    // when the object or the setup string is unknown, or nothing could
    // open it.
    virtual bool setObjectData(HOBJECT object, const std::string& setup) = 0;
    // The icon of a desktop-entry object (a theme icon name or an absolute
    // file); empty for other objects and entries without one.
    virtual std::string queryObjectIcon(const std::string& /*name*/) { return {}; }
};

}  // namespace pm

HOBJECT WinQueryObject(const std::string& name);
BOOL WinSetObjectData(HOBJECT object, const std::string& setup);
std::string WinQueryObjectIcon(const std::string& name);
