/*
 * Forwards taking and releasing the folder's lock to the instance-lock service, looked up on each
 * call.
 */
#include "pm/instance_lock.h"

#include "pm/services.h"

namespace {
pm::InstanceLockService& lock() { return pm::require(pm::services().instanceLock, "instance lock"); }
}  // namespace

InstanceLockResult AcquireInstanceLock(const std::string& folder) { return lock().acquire(folder); }
void ReleaseInstanceLock() { lock().release(); }
