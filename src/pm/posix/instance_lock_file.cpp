#include "pm/posix/instance_lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace pm {

FlockInstanceLock::~FlockInstanceLock() { release(); }

bool FlockInstanceLock::acquire(const std::string& folder) {
    release();
    const std::string path = folder + "/pennant.lock";
    // O_NOFOLLOW: the lock file is never a link planted to point elsewhere.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A folder that cannot hold the lock cannot hold PENNANT.INI either.
    if (fd < 0) return true;
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return !heldElsewhere;
    }
    fd_ = fd;
    return true;
}

void FlockInstanceLock::release() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
}

}  // namespace pm
