/*
 * Opens first and checks afterwards on the descriptor, so the file tested is the one later read,
 * even if the path changes meanwhile.
 */
#include "pm/posix/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pm::posix {

OpenedRegularFile OpenRegularFile(const std::string& path) {
    OpenedRegularFile opened;
    // O_NONBLOCK keeps a FIFO without a writer from stalling the open; O_NOCTTY keeps a terminal
    // from becoming ours.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opened.notRegular = errno == ENXIO;  // a device with nothing behind it
        return opened;
    }
    if (fstat(fd, &opened.info) != 0 || !S_ISREG(opened.info.st_mode)) {
        opened.notRegular = true;
        close(fd);
        return opened;
    }
    // Restores the blocking reads that callers expect.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fd = fd;
    return opened;
}

}  // namespace pm::posix
