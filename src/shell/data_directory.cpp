#include "shell/data_directory.h"

#include <filesystem>

namespace pennant {

std::string DataDirectoryFor(const std::string& executablePath) {
    const std::filesystem::path binFolder = std::filesystem::path(executablePath).parent_path();
    return (binFolder.parent_path() / "share" / "pennant").string();
}

}  // namespace pennant
