/*
 * Matches an item's flags against the session type table to find a radio button, and turns a
 * program's application type into item flags.
 */
#include "editor/session_types.h"

#include "pm/app_type.h"

namespace pennant {

USHORT SessionButtonFor(std::int16_t flags) {
    for (const SessionType& type : kSessionTypes) {
        // Further bits in the item's flags do not matter, and where two entries fit, the earlier
        // one in the table wins.
        if ((flags & type.flags) == type.flags) return type.button;
    }
    return 0;
}

std::int16_t FlagsForAppType(std::optional<ULONG> type) {
    // The whole value counts: one with further bits is none of these.
    switch (type.value_or(0)) {
        case FAPPTYP_WINDOWAPI:
            return ITEM_PM;
        case FAPPTYP_NOTWINDOWCOMPAT:
            return ITEM_OS2 | ITEM_FULLSCREEN;
        case FAPPTYP_DOS:
            return ITEM_DOS | ITEM_WINDOWED;
        case FAPPTYP_WINDOWSREAL:
        case FAPPTYP_WINDOWSPROT:
            return ITEM_WINOS2 | ITEM_FULLSCREEN;
        default:
            return ITEM_OS2 | ITEM_WINDOWED;
    }
}

}  // namespace pennant
