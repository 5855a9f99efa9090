// Opening a file for reading only when it is a regular file: a FIFO or a
// device named in its place could hold the open or the reads up for ever.
#pragma once

#include <sys/stat.h>

#include <string>

namespace pm::posix {

struct OpenedRegularFile {
    int fd = -1;              // blocking, close-on-exec; -1 when none was opened
    bool notRegular = false;  // something other than a regular file stands there
    struct stat info {};      // of the opened file
};

// Opened without waiting, then checked on the descriptor itself, so the
// check is about what is read.
OpenedRegularFile OpenRegularFile(const std::string& path);

}  // namespace pm::posix
