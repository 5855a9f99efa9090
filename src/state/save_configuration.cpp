/*
 * Formats all settings in memory first, then replaces the file in one call; a zero result means
 * success.
 */
#include "pm/files.h"
#include "state/config_location.h"
#include "state/config_writer.h"
#include "state/configuration.h"

namespace pennant {

bool WriteConfiguration(const Settings& settings) {
    return DosReplaceFile(ConfigurationFilePath(), FormatConfiguration(settings)) == 0;
}

}  // namespace pennant
