// The property the PENNANT.INI fuzzer checks, shared with the test that runs
// the seed corpus and the regression cases on every build: what a save
// writes after loading any bytes loads back to the same save.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "state/config_location.h"
#include "state/config_writer.h"
#include "state/configuration.h"
#include "state/settings.h"

namespace pennant::fuzz {

// Puts `bytes` in the place of PENNANT.INI in `folder` (the program's
// directory the wired file service names), loads it into fresh settings and
// returns what saving them writes.
inline std::string SaveOfLoad(const std::string& folder, std::string_view bytes) {
    const std::string path = folder + "/" + kConfigurationFileName;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    Settings settings;
    LoadConfiguration(settings);
    return FormatConfiguration(settings);
}

// save(load(x)), and whether save(load(save(load(x)))) is the same.
inline bool SaveIsStable(const std::string& folder, std::string_view bytes, std::string* firstSave = nullptr) {
    const std::string once = SaveOfLoad(folder, bytes);
    const std::string twice = SaveOfLoad(folder, once);
    if (firstSave) *firstSave = once;
    return once == twice;
}

}  // namespace pennant::fuzz
