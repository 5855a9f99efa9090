/*
 * Reads the drag record a message parameter points to; a null record counts as having no items.
 */
#include "pm/drag.h"

const DRAGINFO* DrgAccessDraginfo(MPARAM mp1) { return reinterpret_cast<const DRAGINFO*>(mp1); }

ULONG DrgQueryDragitemCount(const DRAGINFO* info) { return info ? ULONG(info->items.size()) : 0; }

std::optional<DRAGITEM> DrgQueryDragitem(const DRAGINFO* info, ULONG index) {
    if (!info || index >= info->items.size()) return std::nullopt;
    // A copy, so the caller may keep it after the drag record has gone.
    return info->items[index];
}
