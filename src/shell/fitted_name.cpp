#include "shell/fitted_name.h"

namespace pennant {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The name up to `end`, without the spaces and dashes before it.
std::string TrimmedPrefix(const std::string& name, std::size_t end) {
    while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '-' || name[end - 1] == ',')) --end;
    return name.substr(0, end);
}

}  // namespace

std::string FittedName(const std::string& name, const std::function<bool(std::string_view)>& fits) {
    if (fits(name)) return name;
    // Whole words first: cut before each space, the longest that fits.
    for (std::size_t space = name.rfind(' '); space != std::string::npos && space > 0;
         space = name.rfind(' ', space - 1)) {
        const std::string cut = TrimmedPrefix(name, space);
        if (!cut.empty() && fits(cut + std::string(kEllipsis))) return cut + std::string(kEllipsis);
    }
    // One long word: between two letters.
    for (std::size_t end = name.size() - 1; end > 0; --end) {
        if (IsContinuation(name[end])) continue;
        const std::string cut = TrimmedPrefix(name, end);
        if (!cut.empty() && fits(cut + std::string(kEllipsis))) return cut + std::string(kEllipsis);
    }
    return {};
}

}  // namespace pennant
