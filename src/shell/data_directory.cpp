/*
 * Derives the data folder from the executable's path and points the chime and bitmap options into
 * it where they name shipped files.
 */
#include "shell/data_directory.h"

#include <filesystem>
#include <system_error>

#include "state/shipped_files.h"

namespace pennant {

std::string DataDirectoryFor(const std::string& executablePath) {
    // Two steps up: /opt/x/bin/pennant gives /opt/x/bin, then /opt/x, and so /opt/x/share/pennant.
    const std::filesystem::path binFolder = std::filesystem::path(executablePath).parent_path();
    return (binFolder.parent_path() / "share" / "pennant").string();
}

std::string LocateShippedFile(std::string_view path, const std::string& dataFolder) {
    const std::optional<std::string_view> shipped = ShippedFileName(path);
    if (!shipped) return std::string(path);
    std::error_code error;
    // A bare name skips the existence test, so a file of that name in the current directory is not
    // picked up. With the error code, exists does not throw on a failed query but counts the file
    // as absent.
    if (path != *shipped && std::filesystem::exists(path, error)) return std::string(path);
    return dataFolder + "/" + std::string(*shipped);
}

void LocateShippedFiles(BarOptions& options, const std::string& dataFolder) {
    options.chimePath = LocateShippedFile(options.chimePath, dataFolder);
    options.bitmapPath = LocateShippedFile(options.bitmapPath, dataFolder);
}

}  // namespace pennant
