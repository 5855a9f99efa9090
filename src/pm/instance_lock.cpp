#include "pm/instance_lock.h"

#include "pm/services.h"

namespace {
pm::InstanceLockService& lock() { return pm::require(pm::services().instanceLock, "instance lock"); }
}  // namespace

BOOL AcquireInstanceLock(const std::string& folder) { return lock().acquire(folder) ? 1 : 0; }
void ReleaseInstanceLock() { lock().release(); }
