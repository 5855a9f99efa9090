// libFuzzer target: any bytes as a program file must give an application
// type or none, without a fault, and never one the reader does not know.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "pm/posix/executable_header.h"

namespace {

struct ProgramFile {
    ProgramFile() {
        // In memory where there is such a folder: every input is a file.
        char pattern[] = "/dev/shm/pennant-fuzz-XXXXXX";
        if (access("/dev/shm", W_OK) != 0) std::snprintf(pattern, sizeof pattern, "/tmp/pennant-fuzz-XXXXXX");
        folder = mkdtemp(pattern);
        path = folder + "/program";
    }
    ~ProgramFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    bool write(const std::uint8_t* data, std::size_t size) const {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        std::size_t done = 0;
        while (done < size) {
            const ssize_t wrote = ::write(fd, data + done, size - done);
            if (wrote <= 0) break;
            done += std::size_t(wrote);
        }
        close(fd);
        return done == size;
    }
    std::string folder;
    std::string path;
};

bool Known(ULONG type) {
    return type == FAPPTYP_WINDOWCOMPAT || type == FAPPTYP_WINDOWAPI || type == FAPPTYP_DOS ||
           type == FAPPTYP_WINDOWSREAL || type == FAPPTYP_WINDOWSPROT;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ProgramFile file;
    if (!file.write(data, size)) return 0;
    const std::optional<ULONG> type = pm::posix::ExecutableType(file.path);
    if (type && !Known(*type)) {
        std::fprintf(stderr, "an application type the reader does not know: %u\n", unsigned(*type));
        std::abort();
    }
    return 0;
}
