// One bar per configuration folder: two bars on one PENNANT.INI would
// overwrite each other's work, so the program holds a lock on its folder
// while it runs.
#pragma once

#include <string>

#include "pm/types.h"

struct InstanceLockResult {
    enum Outcome { TAKEN, HELD_ELSEWHERE, CANNOT_TAKE };
    Outcome outcome = TAKEN;
    std::string lockPath;
    std::string reason;  // why it could not be taken
};

namespace pm {

class InstanceLockService {
  public:
    virtual ~InstanceLockService() = default;
    // Takes the folder's lock for this process. A lock that cannot be taken
    // says nothing about other bars, so it is not taken as free.
    virtual InstanceLockResult acquire(const std::string& folder) = 0;
    virtual void release() = 0;
};

}  // namespace pm

InstanceLockResult AcquireInstanceLock(const std::string& folder);
void ReleaseInstanceLock();
