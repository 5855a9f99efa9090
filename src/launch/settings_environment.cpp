#include "launch/settings_environment.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "pm/files.h"
#include "pm/session.h"
#include "state/config_location.h"

namespace pennant {

namespace {

namespace fs = std::filesystem;

// More than this cannot fit: a line end takes at least one byte of the file
// ("\n") and at most two ("\r\n") for its one NUL in the block.
constexpr std::size_t kMostBytesRead = 2 * ENVIRONMENT_BLOCK_SIZE + 2;

// Only a plain file is read: a pipe of that name would hold the bar up and
// a device could feed it without end.
bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadStart(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string content(kMostBytesRead, '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(file.gcount()));
    return content;
}

}  // namespace

std::optional<std::string> ReadSettingsEnvironment(const std::string& folder) {
    // Without a folder of its own, the item takes the one in the program's folder.
    const fs::path path = folder.empty() ? fs::path(InProgramFolder(kSettingsFile)) : fs::path(folder) / kSettingsFile;
    // Lines such as LD_PRELOAD change what the started program does, so only
    // a file no one else could have written or put in its place is taken.
    if (!IsPlainFile(path) || !DosIsPrivateFile(path.string())) return std::nullopt;
    const std::optional<std::string> start = ReadStart(path);
    if (!start) return std::nullopt;
    const std::string& content = *start;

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
