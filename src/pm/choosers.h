// The platform's own choosers of a font and of a colour, for the bar's
// "Font..." and "Colors...": what they offer and return, never what the
// choice is for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "pm/types.h"

namespace pm {

class ChooserService {
  public:
    virtual ~ChooserService() = default;
    // The font chooser owned by `owner`, starting at `font` (a presentation
    // font such as "10.Helv"; empty: the font `window` shows). The chosen
    // font as a presentation font, or nothing when cancelled.
    virtual std::optional<std::string> chooseFont(HWND owner, HWND window, const std::string& font) = 0;
    // The colour chooser owned by `owner` and titled `title`, starting at
    // `rgb` (red * 65536 + green * 256 + blue). The chosen colour, or nothing
    // when cancelled.
    virtual std::optional<std::int32_t> chooseColor(HWND owner, const std::string& title, std::int32_t rgb) = 0;
    // Whether colour parameter `id` shows on this platform's menus.
    virtual bool showsColor(ULONG id) = 0;
};

}  // namespace pm

std::optional<std::string> WinFontDlg(HWND owner, HWND window, const std::string& font);
std::optional<std::int32_t> WinColorDlg(HWND owner, const std::string& title, std::int32_t rgb);
BOOL WinQueryColorShown(ULONG id);
