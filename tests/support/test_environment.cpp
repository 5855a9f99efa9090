/*
 * Settles the Qt platform and the runtime folder through environment variables, which Qt reads
 * when the application object is made. HaveX11 repeats what PrepareTestEnvironment found, so it is
 * false until that has run.
 */
#include "support/test_environment.h"

#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pennant::test {
namespace {
bool g_haveX11 = false;

// A DISPLAY whose server did not start counts as none.
bool DisplayAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // xcb_connect returns an object even on failure; the error shows only in the check below, and
    // the object must be disconnected either way.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
}
}  // namespace

void PrepareTestEnvironment(bool wantsX11) {
    if (wantsX11 && DisplayAnswers()) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        g_haveX11 = true;
    } else if (!std::getenv("QT_QPA_PLATFORM") || !wantsX11) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || access(runtime, W_OK) != 0) {
        std::string dir =
            (std::filesystem::temp_directory_path() / ("pennant-test-runtime-" + std::to_string(getuid()))).string();
        mkdir(dir.c_str(), 0700);
        // mkdir's mode is cut by the umask and has no effect on a folder left by an earlier run,
        // so the mode is set again.
        chmod(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

bool HaveX11() { return g_haveX11; }

bool ServicesRequired() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

}  // namespace pennant::test
