// The session types an item can have, as the Edit Item Data dialog shows
// them: one radio button each, and the flags it stands for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "pm/types.h"
#include "state/settings.h"

namespace pennant {

struct SessionType {
    USHORT button;
    std::int16_t flags;  // stored by "~OK"; shown when the item's flags hold all of them
};

// In the order the dialog looks for the one to show.
inline constexpr std::array<SessionType, 8> kSessionTypes = {{
    {355, ITEM_PM},
    {359, ITEM_WPS_OBJECT},
    {351, ITEM_DOS | ITEM_WINDOWED},
    {350, ITEM_DOS | ITEM_FULLSCREEN},
    {354, ITEM_OS2 | ITEM_WINDOWED},
    {352, ITEM_OS2 | ITEM_FULLSCREEN},
    {284, ITEM_WINOS2 | ITEM_WINDOWED},
    {283, ITEM_WINOS2 | ITEM_FULLSCREEN},
}};

// The button of the first session type whose flags `flags` holds; 0 for none.
USHORT SessionButtonFor(std::int16_t flags);

// An item's flags for a program of application type `type` (nothing when
// it could not be had): a window-API program is a PM application, a
// not-window-compatible one OS/2 full screen, DOS windowed DOS, Windows
// WIN-OS/2 full screen, and anything else OS/2 windowed.
std::int16_t FlagsForAppType(std::optional<ULONG> type);

}  // namespace pennant
