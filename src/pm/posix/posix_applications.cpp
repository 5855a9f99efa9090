/*
 * Builds the application list and menu folder names from desktop entry files, leaving the parsing
 * to the desktop-entry service. Neither query keeps its result, and a file that cannot be read or
 * parsed is passed over, not reported.
 */
#include "pm/posix/posix_applications.h"

#include "pm/posix/desktop_entry_files.h"

namespace pm::posix {

namespace {

// A menu directory file is smaller still than an entry.
constexpr std::size_t kLargestDirectoryFile = 16 * 1024;

}  // namespace

std::vector<InstalledApplication> PosixApplicationService::queryInstalledApplications() {
    std::vector<InstalledApplication> applications;
    ForEachInstalledEntry([&](const std::string& id, const std::string& contents) {
        std::optional<DesktopEntryFacts> facts = entries_.readEntry(contents);
        // An entry without a name is dropped like a hidden one, as a menu would have nothing to
        // show for it.
        if (!facts || !facts->shown || facts->name.empty()) return;
        applications.push_back({id, std::move(facts->name), std::move(facts->categories)});
    });
    return applications;
}

std::optional<std::string> PosixApplicationService::queryMenuDirectoryName(const std::vector<std::string>& files) {
    const std::vector<std::string> folders = DataFolders();
    for (const std::string& file : files) {
        // A slash could lead out of desktop-directories, so only plain file names are tried.
        if (file.find('/') != std::string::npos) continue;
        for (const std::string& folder : folders) {
            const std::optional<std::string> contents =
                ReadSmallFile(folder + "/desktop-directories/" + file, kLargestDirectoryFile);
            if (!contents) continue;
            // A file that yields no name does not end the search; the next data folder is tried,
            // then the next file name.
            if (std::optional<std::string> name = entries_.directoryName(*contents)) return name;
        }
    }
    return std::nullopt;
}

}  // namespace pm::posix
