// The data folder of the files the program ships (PENNANT.BMP, CHIME.WAV).
#pragma once

#include <string>
#include <string_view>

#include "state/settings.h"

namespace pennant {

// <prefix>/share/pennant for <prefix>/bin/pennant, so that the build tree
// (build/bin, build/share) and an installed copy both find their files.
std::string DataDirectoryFor(const std::string& executablePath);

// Where a loaded path to a shipped file points: a bare name into this
// program's data folder, and so does the full path of a shipped file that is
// no longer there (another copy's, since moved or removed). Every other path
// is the user's own and stays as it is.
std::string LocateShippedFile(std::string_view path, const std::string& dataFolder);

// The chime and the background picture of the loaded options, located.
void LocateShippedFiles(BarOptions& options, const std::string& dataFolder);

}  // namespace pennant
