/*
 * Holds an exclusive flock for as long as its descriptor stays open. Closing that descriptor gives
 * up the lock, and fd_ is -1 while none is held; the lock file itself stays in the folder.
 */
#include "pm/posix/instance_lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pm {

FlockInstanceLock::~FlockInstanceLock() { release(); }

InstanceLockResult FlockInstanceLock::acquire(const std::string& folder) {
    // A lock already held is dropped first, even if the new one then cannot be taken.
    release();
    InstanceLockResult result{InstanceLockResult::TAKEN, folder + "/pennant.lock", {}};
    const auto cannotTake = [&](int error) {
        result.outcome = InstanceLockResult::CANNOT_TAKE;
        result.reason = std::strerror(error);
        return result;
    };
    // O_NOFOLLOW: the lock file is never a link planted to point elsewhere.
    const int fd = open(result.lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return cannotTake(errno);
    int locked;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved first, as close may change errno.
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) result.outcome = InstanceLockResult::HELD_ELSEWHERE;
        return error == EWOULDBLOCK ? result : cannotTake(error);
    }
    fd_ = fd;
    return result;
}

void FlockInstanceLock::release() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

}  // namespace pm
