/*
 * Reduces paths of the shipped chime and bitmap to bare names, leaving other paths as they are.
 */
#include "state/shipped_files.h"

namespace pennant {

std::optional<std::string_view> ShippedFileName(std::string_view path) {
    constexpr std::string_view kDataFolderTail = "/share/pennant/";
    for (const std::string_view name : {kShippedChime, kShippedBitmap}) {
        if (path == name) return name;
        if (!path.ends_with(name)) continue;
        const std::string_view folder = path.substr(0, path.size() - name.size());
        // /usr/share/pennant/ matches; the same file name in another folder does not and stays a
        // full path.
        if (folder.ends_with(kDataFolderTail)) return name;
    }
    return std::nullopt;
}

std::string_view StoredPath(std::string_view path) { return ShippedFileName(path).value_or(path); }

}  // namespace pennant
