// libFuzzer target: any bytes as PENNANT.INI must load without a fault, and
// what a save then writes must load back to the same save.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "configuration_round_trip.h"
#include "pm/posix/posix_files.h"
#include "pm/services.h"

namespace {

struct Setting {
    Setting() {
        // In memory where there is such a folder: every input is a file.
        char pattern[] = "/dev/shm/pennant-fuzz-XXXXXX";
        if (access("/dev/shm", W_OK) != 0) std::snprintf(pattern, sizeof pattern, "/tmp/pennant-fuzz-XXXXXX");
        home = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        pm::Services wired;
        wired.files = &files;
        scoped = new pm::ScopedServices(wired);
        folder = files.programDirectory();
    }
    ~Setting() {
        delete scoped;
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    std::string home;
    std::string folder;
    pm::PosixFileService files;
    pm::ScopedServices* scoped = nullptr;  // for the whole run
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setting setting;
    std::string firstSave;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!pennant::fuzz::SaveIsStable(setting.folder, bytes, &firstSave)) {
        std::fprintf(stderr, "a save does not load back to itself; first save:\n%s\n", firstSave.c_str());
        std::abort();
    }
    return 0;
}
