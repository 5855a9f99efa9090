// Direct manipulation: files dragged over and dropped on a dialog. A dialog
// whose template accepts drops gets DM_DRAGOVER while files are dragged over
// it (mp1: the drag information) and answers whether it would take them;
// DM_DROP delivers them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pm/types.h"

inline constexpr ULONG DM_DRAGOVER = 0x032E;
inline constexpr ULONG DM_DROP = 0x032F;

// Answers to DM_DRAGOVER: the first short says whether a drop is taken, the
// second which operation it would be.
inline constexpr USHORT DOR_NODROP = 0;
inline constexpr USHORT DOR_DROP = 1;
inline constexpr USHORT DOR_NODROPOP = 2;
inline constexpr USHORT DOR_NEVERDROP = 3;
inline constexpr USHORT DO_UNKNOWN = 0xBFFE;

constexpr MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) { return MRESULT(lo) | (MRESULT(hi) << 16); }

// One dragged file: its folder with a trailing '/', its file name, and the
// title a drop target shows for it (a desktop entry's own name, else the
// file name).
struct DRAGITEM {
    std::string hstrContainerName;
    std::string hstrSourceName;
    std::string hstrTargetName;
};

struct DRAGINFO {
    std::vector<DRAGITEM> items;
};

// The drag information a DM_DRAGOVER or DM_DROP carries in mp1.
const DRAGINFO* DrgAccessDraginfo(MPARAM mp1);
ULONG DrgQueryDragitemCount(const DRAGINFO* info);
std::optional<DRAGITEM> DrgQueryDragitem(const DRAGINFO* info, ULONG index);
