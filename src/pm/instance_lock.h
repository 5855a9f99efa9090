// One bar per configuration folder: two bars on one PENNANT.INI would
// overwrite each other's work, so the program holds a lock on its folder
// while it runs.
#pragma once

#include <string>

#include "pm/types.h"

namespace pm {

class InstanceLockService {
  public:
    virtual ~InstanceLockService() = default;
    // Takes the folder's lock for this process; false when another running
    // program holds it. A folder that cannot hold a lock file counts as free.
    virtual bool acquire(const std::string& folder) = 0;
    virtual void release() = 0;
};

}  // namespace pm

BOOL AcquireInstanceLock(const std::string& folder);
void ReleaseInstanceLock();
