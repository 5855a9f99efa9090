// What a start maps into the bar: GIO and what it pulls in (GObject,
// GModule, libmount, libffi, ...) only when a desktop entry is read, as on a
// first run, never at a start with a PENNANT.INI.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "bar_process.h"
#include "shell/program.h"

namespace pennant::test {
namespace {

using namespace std::chrono_literals;

// The file names of the libraries the process has mapped.
std::vector<std::string> MappedLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.push_back(line.substr(slash + 1));
    }
    return libraries;
}

bool Maps(const std::vector<std::string>& libraries, const std::string& name) {
    for (const std::string& library : libraries)
        if (library.starts_with(name)) return true;
    return false;
}

TEST(LoadedLibraries, GioIsLoadedOnlyWhenAnEntryIsRead) {
    for (const bool configured : {true, false}) {
        SCOPED_TRACE(configured ? "configured" : "first run");
        TempFolder home;
        TempFolder data;
        std::filesystem::create_directories(data / "applications");
        WriteWholeFile(data / "applications/paint.desktop",
                       "[Desktop Entry]\nType=Application\nName=Paint\nExec=true\nCategories=Graphics;\n");
        if (configured) WriteConfigurationFile(home / "pennant", Program{});

        BarProcess bar(home.path(), {{"XDG_DATA_HOME", data.path()}, {"XDG_DATA_DIRS", data.path()}});
        ASSERT_TRUE(bar.waitCatching(SIGTERM, 20s)) << bar.stderrText();
        const std::vector<std::string> libraries = MappedLibraries(bar.pid());
        bar.signal(SIGTERM);
        EXPECT_TRUE(bar.waitEnded(20s).has_value());

        ASSERT_TRUE(Maps(libraries, "libQt6Core.so"));  // the list is read at all
        for (const char* library : {"libgio-2.0.so", "libgobject-2.0.so", "libgmodule-2.0.so", "pennant-gio.so"})
            EXPECT_EQ(Maps(libraries, library), !configured) << library;
    }
}

}  // namespace
}  // namespace pennant::test
