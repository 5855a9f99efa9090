/*
 * Joins a relative path to the program's directory, and returns an empty or absolute one without
 * asking for that directory.
 */
#include "state/config_location.h"

#include "pm/files.h"

namespace pennant {

std::string ConfigurationFilePath() { return InProgramFolder(kConfigurationFileName); }

std::string InProgramFolder(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::string(path);
    return DosQueryProgramDir() + "/" + std::string(path);
}

}  // namespace pennant
