// A first run's reading of the installed applications: the bounded walk of
// the applications folders and each entry read by GIO, then grouped into
// menus, for 10, 1,000 and 10,000 entries, and for 10 entries beside what an
// applications folder can hold (two links to ".", a FIFO named x.desktop, a
// 1 GiB entry). Entries are realistic: a dozen translations of Name and
// Comment, Keywords, Icon, Categories, MimeType.
//   build/bench/bench_first_run_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "pm/gio/gio_desktop_entries.h"
#include "pm/posix/posix_applications.h"
#include "pm/services.h"
#include "shell/first_run_menus.h"
#include "support/temp_folder.h"

namespace pennant {
namespace {

// Times QueryInstalledApplications and GroupApplications together on an applications folder
// generated for the run. MakeDesktop writes the folder, the XDG variables are pointed at it and
// the real GIO and POSIX services are installed, all before the timed loop. The first argument is
// the number of entries and the second, when not 0, adds the hostile ones. The applications that
// reach the menus are counted as "offered".
const char* const kCategories[] = {"Network", "Office",  "Graphics", "AudioVideo", "Development",
                                   "System",  "Utility", "Game",     "Education"};

std::string RealisticEntry(int n) {
    std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Program " + std::to_string(n) + "\n";
    for (const char* language : {"de", "fr", "es", "it", "ru", "ja", "zh_CN", "pt_BR", "pl", "nl", "sv", "cs"}) {
        entry += "Name[" + std::string(language) + "]=Programm " + std::to_string(n) + "\n";
        entry += "Comment[" + std::string(language) + "]=Does things with files\n";
    }
    entry += "Comment=Does things with files\nGenericName=Tool\nKeywords=tool;files;thing;\n";
    // GIO rejects an entry whose program it cannot find, so Exec names a command that ordinary
    // systems have.
    entry += "Exec=true %U\nIcon=program-" + std::to_string(n) + "\nTerminal=false\nStartupNotify=true\n";
    // The 9 must match the length of kCategories. Entry 10 takes index 1, "Office", so the entries
    // spread evenly over the categories.
    entry += "Categories=" + std::string(kCategories[n % 9]) + ";Qt;\nMimeType=text/plain;image/png;\n";
    entry += "\n[Desktop Action new-window]\nName=New Window\nExec=true --new-window\n";
    return entry;
}

struct Desktop {
    std::unique_ptr<test::TempFolder> data;
};

// The folder is owned by the returned value, which the caller must keep for as long as the entries
// are read.
Desktop MakeDesktop(int entries, bool hostile) {
    Desktop desktop{std::make_unique<test::TempFolder>()};
    const std::string folder = *desktop.data / "applications";
    std::filesystem::create_directories(folder);
    for (int n = 0; n < entries; ++n)
        test::WriteWholeFile(folder + "/program-" + std::to_string(n) + ".desktop", RealisticEntry(n));
    if (hostile) {
        // Each link leads back to the folder that holds both, so a walk that followed them freely
        // would double its paths at every level: 1,024 at depth 10.
        std::filesystem::create_directory_symlink(".", folder + "/here");
        std::filesystem::create_directory_symlink(".", folder + "/here-too");
        // Opening a FIFO for reading normally blocks until a writer comes, and none does here.
        mkfifo((folder + "/x.desktop").c_str(), 0600);
        const int huge = open((folder + "/huge.desktop").c_str(), O_WRONLY | O_CREAT, 0600);
        // ftruncate sets the length without writing data, so the 1,073,741,824 bytes take almost
        // no disk space but read back as zeros. The cast makes the shift happen in off_t.
        if (huge < 0 || ftruncate(huge, off_t(1) << 30) != 0) std::abort();
        close(huge);
    }
    return desktop;
}

void BM_FirstRunMenus(benchmark::State& state) {
    const Desktop desktop = MakeDesktop(int(state.range(0)), state.range(1) != 0);
    setenv("XDG_DATA_HOME", desktop.data->path().c_str(), 1);
    // Names a folder that is not created. Left unset or empty, the variable would fall back to the
    // system's folders and mix their applications into the count.
    setenv("XDG_DATA_DIRS", (*desktop.data / "none").c_str(), 1);
    pm::gio::GioDesktopEntryService entries;
    pm::posix::PosixApplicationService applications(entries);
    pm::Services wired;
    wired.applications = &applications;
    wired.desktopEntries = &entries;
    pm::ScopedServices scoped(wired);
    std::size_t offered = 0;
    for (auto _ : state) {
        const std::vector<ApplicationMenu> menus = GroupApplications(QueryInstalledApplications());
        // Reset in each iteration, so the counter shows one pass and not the sum of all.
        offered = 0;
        for (const auto& menu : menus) offered += menu.applications.size();
    }
    state.counters["offered"] = double(offered);
    state.SetLabel(state.range(1) ? "with a loop of links, a FIFO and a 1 GiB entry" : "");
}
BENCHMARK(BM_FirstRunMenus)
    ->Args({10, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pennant

BENCHMARK_MAIN();
