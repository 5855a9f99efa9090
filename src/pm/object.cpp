/*
 * Forwards the object calls to the object service; the handle WinQueryObject returns is what
 * WinSetObjectData takes, with 0 meaning no object.
 */
#include "pm/object.h"

#include "pm/services.h"

namespace {
pm::ObjectService& objects() { return pm::require(pm::services().objects, "object"); }
}  // namespace

HOBJECT WinQueryObject(const std::string& name) { return objects().queryObject(name); }
BOOL WinSetObjectData(HOBJECT object, const std::string& setup) { return objects().setObjectData(object, setup); }
std::string WinQueryObjectIcon(const std::string& name) { return objects().queryObjectIcon(name); }
