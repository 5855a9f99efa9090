// The desktop's background picture.
#pragma once

#include <string>

#include "pm/types.h"

// DESKTOP flags.
inline constexpr ULONG SDT_DESTROY = 0x0001;
inline constexpr ULONG SDT_TILE = 0x0004;
inline constexpr ULONG SDT_SCALE = 0x0008;
inline constexpr ULONG SDT_CENTER = 0x0020;
inline constexpr ULONG SDT_LOADFILE = 0x0080;
inline constexpr ULONG DESKTOP_SIZE = 284;

struct DESKTOP {
    ULONG cbSize = DESKTOP_SIZE;
    ULONG hbm = 0;  // a picture already in memory; none here
    LONG x = 0;
    LONG y = 0;
    ULONG fl = 0;         // SDT_DESTROY, or SDT_LOADFILE with one of SDT_CENTER, SDT_SCALE, SDT_TILE
    LONG lTileCount = 0;  // SDT_TILE: the picture n times across and n times down
    std::string szFile;   // SDT_LOADFILE: the picture's path, at most 259 bytes
    friend bool operator==(const DESKTOP&, const DESKTOP&) = default;
};

namespace pm {

enum class BackgroundOutcome {
    Done,           // the picture is shown, or the one set before is removed
    FileNotLoaded,  // the file is missing or no picture; the desktop is as it was
    NoDesktop,      // no desktop to draw on (no X server); said once on stderr
};

class DesktopBackgroundService {
  public:
    virtual ~DesktopBackgroundService() = default;
    virtual BackgroundOutcome setDesktopBackground(const DESKTOP& desktop) = 0;
};

}  // namespace pm

// SDT_DESTROY takes away the picture set before and shows what the desktop
// had before the first one; SDT_LOADFILE shows the file's picture instead of
// the one set before.
pm::BackgroundOutcome WinSetDesktopBkgnd(HWND desktop, const DESKTOP& record);
