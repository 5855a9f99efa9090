#include "pm/files.h"
#include "state/config_location.h"
#include "state/config_writer.h"
#include "state/configuration.h"

namespace pennant {

bool WriteConfiguration(const Settings& settings, const MenuAppearance& appearance) {
    return DosReplaceFile(ConfigurationFilePath(), FormatConfiguration(settings, appearance)) == 0;
}

}  // namespace pennant
