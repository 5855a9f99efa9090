#include "support/test_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace pennant::test {
namespace {
bool g_haveX11 = false;
}

void PrepareTestEnvironment(bool wantsX11) {
    const char* display = std::getenv("DISPLAY");
    const bool displayThere = display && *display;
    if (wantsX11 && displayThere) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        g_haveX11 = true;
    } else if (!std::getenv("QT_QPA_PLATFORM") || !wantsX11) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || access(runtime, W_OK) != 0) {
        std::string dir = (std::filesystem::temp_directory_path() / ("pennant-test-runtime-" + std::to_string(getuid()))).string();
        mkdir(dir.c_str(), 0700);
        chmod(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

bool HaveX11() { return g_haveX11; }

}  // namespace pennant::test
