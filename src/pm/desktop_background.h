// The desktop's background picture.
#pragma once

#include <functional>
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
    FileNotLoaded,  // the file is missing, no picture, too large or too slow to read; the desktop is as it was
    NoDesktop,      // no desktop to draw on (no X server); said once on stderr
    Pending,        // the picture is being read; its outcome comes later
};

// Told the outcome of a picture once it has been read: Done or FileNotLoaded.
using BackgroundShown = std::function<void(BackgroundOutcome)>;

class DesktopBackgroundService {
  public:
    virtual ~DesktopBackgroundService() = default;
    // SDT_DESTROY: Done. SDT_LOADFILE: NoDesktop without a desktop to draw
    // on; else Pending, and the picture is read without holding the caller:
    // `shown` runs once, later, from the event loop. A later call gives up
    // a picture still being read; its `shown` then never runs.
    virtual BackgroundOutcome setDesktopBackground(const DESKTOP& desktop, BackgroundShown shown) = 0;
};

}  // namespace pm

// SDT_DESTROY takes away the picture set before and shows what the desktop
// had before the first one; SDT_LOADFILE shows the file's picture instead of
// the one set before, once it has been read (see DesktopBackgroundService).
pm::BackgroundOutcome WinSetDesktopBkgnd(HWND desktop, const DESKTOP& record, pm::BackgroundShown shown = {});
