/*
 * Looks for the time-faking library in a few usual folders and builds the environment that
 * preloads it into a child process. The first readable path wins.
 */
#include "support/fake_time.h"

#include <unistd.h>

#include <cstdlib>

namespace pennant::test {

std::string FakeTimeLibrary() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"}) {
        const std::string path = std::string(folder) + "/faketime/libfaketime.so.1";
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return {};
}

std::vector<std::string> FakeClockEnvironment(const std::string& start) {
    const std::string library = FakeTimeLibrary();
    if (library.empty()) return {};
    // A sanitizer build's runtime would refuse a library loaded before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Options already set are kept and ours follows after a colon: "a=1" becomes
    // "a=1:verify_asan_link_order=0".
    return {"LD_PRELOAD=" + library, "FAKETIME=@" + start, "FAKETIME_DONT_FAKE_MONOTONIC=1",
            std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
}

}  // namespace pennant::test
