// The launcher's copy of the switch list before a start: the number of
// entries and the window handles of the first TASK_SNAPSHOT_SIZE of them.
#pragma once

#include <array>

#include "pm/types.h"

namespace pennant {

inline constexpr int TASK_SNAPSHOT_SIZE = 30;
struct TaskSnapshot {
    int count = 0;
    std::array<HWND, TASK_SNAPSHOT_SIZE> handles{};
};

}  // namespace pennant
