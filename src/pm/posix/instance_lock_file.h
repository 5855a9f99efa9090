// The instance lock on POSIX: an exclusive flock on "pennant.lock" in the
// configuration folder, held while the program runs. The kernel drops it
// when the process ends, however it ends, so a crash leaves no stale lock.
#pragma once

#include "pm/instance_lock.h"

namespace pm {

class FlockInstanceLock : public InstanceLockService {
  public:
    FlockInstanceLock() = default;
    ~FlockInstanceLock() override;
    FlockInstanceLock(const FlockInstanceLock&) = delete;
    FlockInstanceLock& operator=(const FlockInstanceLock&) = delete;

    InstanceLockResult acquire(const std::string& folder) override;
    void release() override;

  private:
    int fd_ = -1;
};

}  // namespace pm
