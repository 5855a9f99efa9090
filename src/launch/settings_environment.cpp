#include "launch/settings_environment.h"

#include <fstream>
#include <iterator>

#include "pm/session.h"

namespace pennant {

std::optional<std::string> ReadSettingsEnvironment(const std::string& folder) {
    const std::string path = folder.empty() ? kSettingsFile : folder + "/" + kSettingsFile;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    std::string strings;
    for (std::size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') continue;
        strings += content[i] == '\n' ? '\0' : content[i];
    }
    // Room is left for the closing NUL and 0x1A; a string that would run past
    // it is dropped whole rather than cut.
    const std::size_t room = ENVIRONMENT_BLOCK_SIZE - 2;
    if (strings.size() > room) {
        const std::size_t lastEnd = strings.rfind('\0', room - 1);
        strings.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    std::string block(ENVIRONMENT_BLOCK_SIZE, '\0');
    strings.copy(block.data(), strings.size());
    block[strings.size() + 1] = '\x1A';
    return block;
}

}  // namespace pennant
