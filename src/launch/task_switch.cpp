#include "launch/task_switch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

#include "pm/sleep.h"
#include "pm/switch_list.h"
#include "pm/window.h"

namespace pennant {

namespace {

using Clock = std::chrono::steady_clock;

// The switch list once its count differs from `count`, or nothing when the
// bound passes first.
std::optional<std::vector<SWENTRY>> WaitForChangedList(int count, int boundMilliseconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(boundMilliseconds);
    while (true) {
        std::vector<SWENTRY> entries = WinQuerySwitchList();
        if (static_cast<int>(entries.size()) != count) return entries;
        const Clock::time_point now = Clock::now();
        if (now >= deadline) return std::nullopt;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        DosSleep(static_cast<ULONG>(std::min<long long>(left, TASK_POLL_MILLISECONDS)));
    }
}

// An entry is new when its window was not in the snapshot. A snapshot that
// could not hold every handle knows nothing of the windows after its first
// TASK_SNAPSHOT_SIZE; new windows join the list at its end, so only entries
// past the old count can be new then.
bool IsNewTask(const TaskSnapshot& before, const SWENTRY& entry, int position) {
    const int kept = std::min(before.count, TASK_SNAPSHOT_SIZE);
    const auto end = before.handles.begin() + kept;
    if (std::find(before.handles.begin(), end, entry.swctl.hwnd) != end) return false;
    return before.count <= TASK_SNAPSHOT_SIZE || position >= before.count;
}

}  // namespace

void TakeTaskSnapshot(State& state) {
    const std::vector<SWENTRY> entries = WinQuerySwitchList();
    TaskSnapshot snapshot;
    snapshot.count = static_cast<int>(entries.size());
    for (int i = 0; i < snapshot.count && i < TASK_SNAPSHOT_SIZE; ++i) snapshot.handles[i] = entries[i].swctl.hwnd;
    state.taskSnapshot = snapshot;
}

int TaskWaitBound(const State& state) {
    if (const char* setting = std::getenv("PENNANT_TASK_WAIT_MS"); setting && *setting) {
        char* end = nullptr;
        const long value = std::strtol(setting, &end, 10);
        if (*end == '\0' && value >= 0 && value <= 600000) return static_cast<int>(value);
    }
    return state.taskWaitMilliseconds;
}

void SwitchToNewTasks(State& state) {
    // A copy: a launch from a reminder during the wait takes its own snapshot.
    const TaskSnapshot before = state.taskSnapshot;
    const std::optional<std::vector<SWENTRY>> entries = WaitForChangedList(before.count, TaskWaitBound(state));
    if (!entries) return;
    for (int position = 0; position < static_cast<int>(entries->size()); ++position) {
        const SWENTRY& entry = (*entries)[position];
        if (!IsNewTask(before, entry, position)) continue;
        if (state.bar.frame != NULLHANDLE) WinFocusChange(HWND_DESKTOP, state.bar.frame, 0);
        WinSwitchToProgram(entry.hswitch);
    }
}

}  // namespace pennant
