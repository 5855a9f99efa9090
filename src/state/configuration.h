// Loading and saving PENNANT.INI, the whole of the stored settings.
#pragma once

#include <array>

#include "state/settings.h"

namespace pennant {

// Which of the file's optional groups of rows loading reached, so that the
// bar can apply them as the file's order has them. Nothing is set when no
// file was read.
struct LoadedGroups {
    bool fileRead = false;  // a readable file; its first rows (placement, menus) always count
    bool menuFont = false;  // a font other than none
    bool menuTitles = false;
    std::array<bool, MENU_COLOR_COUNT> menuColors{};  // each colour given, not COLOR_NOT_SET
    // resizeDesktopOnBoot, reminderRepeatSeconds, forceOnTop, reminderCount
    bool desktopAndReminderOptions = false;
};

// Reads the file into the settings and says which groups it reached. A
// missing file leaves every value as it is.
LoadedGroups LoadConfiguration(Settings& settings);

// Writes the whole file. On any failure the old file stays whole and the
// result is false; the caller shows kSaveErrorText.
bool WriteConfiguration(const Settings& settings);

inline constexpr const char* kSaveErrorText =
    "Error writing Pennant configuration file!  Application data was NOT saved!";

}  // namespace pennant
