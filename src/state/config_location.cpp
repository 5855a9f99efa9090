#include "state/config_location.h"

#include "pm/files.h"

namespace pennant {

std::string ConfigurationFilePath() { return DosQueryProgramDir() + "/" + kConfigurationFileName; }

}  // namespace pennant
