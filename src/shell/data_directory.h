// The data folder of the files the program ships (PENNANT.BMP, CHIME.WAV).
#pragma once

#include <string>

namespace pennant {

// <prefix>/share/pennant for <prefix>/bin/pennant, so that the build tree
// (build/bin, build/share) and an installed copy both find their files.
std::string DataDirectoryFor(const std::string& executablePath);

}  // namespace pennant
