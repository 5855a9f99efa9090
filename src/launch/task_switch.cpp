#include "launch/task_switch.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

#include "pm/switch_list.h"
#include "pm/window.h"

namespace pennant {

namespace {

using Clock = std::chrono::steady_clock;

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

// The bar's own windows are never new tasks: the bar frame, and any other
// handle of the program's own, may join the list after the snapshot (the
// bar is managed by the window manager while the startup list runs).
bool IsOwnWindow(HWND bar, const SWENTRY& entry) {
    return entry.swctl.hwnd == bar || !IsForeignWindow(entry.swctl.hwnd);
}

bool IsNewOtherTask(HWND bar, const TaskSnapshot& before, const SWENTRY& entry, int position) {
    return IsNewTask(before, entry, position) && !IsOwnWindow(bar, entry);
}

// The number of entries without the bar's own windows that joined since the
// snapshot, comparable with the snapshot's count.
int CountWithoutNewOwnWindows(HWND bar, const TaskSnapshot& before, const std::vector<SWENTRY>& entries) {
    int count = 0;
    for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
        const SWENTRY& entry = entries[position];
        if (!IsOwnWindow(bar, entry) || !IsNewTask(before, entry, position)) ++count;
    }
    return count;
}

bool IsFirstWindowOf(const FirstWindowRequest& firstWindow, const SWENTRY& entry) {
    return firstWindow.wanted() && DosIsSessionProcess(firstWindow.idSession, entry.swctl.idProcess);
}

bool HasNewSessionWindow(HWND bar, const TaskSnapshot& before, const FirstWindowRequest& firstWindow,
                         const std::vector<SWENTRY>& entries) {
    for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
        const SWENTRY& entry = entries[position];
        if (IsNewOtherTask(bar, before, entry, position) && IsFirstWindowOf(firstWindow, entry)) return true;
    }
    return false;
}

// The switch list once another program's window changed it, or nothing when
// the bound passes first. With a first-window request the wait goes on for a
// window of the session, for a short grace after the first change: a program
// that hands its window to a running instance must not hold the bar long.
std::optional<std::vector<SWENTRY>> WaitForChangedList(HWND bar, const TaskSnapshot& before,
                                                       const FirstWindowRequest& firstWindow, int boundMilliseconds) {
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(boundMilliseconds);
    bool changed = false;
    std::vector<SWENTRY> entries;
    while (true) {
        // Each look reads the facts of new windows only.
        entries = WinQuerySwitchListSince(entries);
        const Clock::time_point now = Clock::now();
        if (!changed && CountWithoutNewOwnWindows(bar, before, entries) != before.count) {
            changed = true;
            if (!firstWindow.wanted()) return entries;
            deadline = std::min(deadline, now + std::chrono::milliseconds(FIRST_WINDOW_GRACE_MILLISECONDS));
        }
        if (changed && HasNewSessionWindow(bar, before, firstWindow, entries)) return entries;
        if (now >= deadline) {
            if (changed) return entries;
            return std::nullopt;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
        WinWaitSwitchListChange(static_cast<ULONG>(left));
    }
}

}  // namespace

void TakeTaskSnapshot(LaunchState& launch) {
    const std::vector<SWENTRY> entries = WinQuerySwitchList();
    TaskSnapshot snapshot;
    snapshot.count = static_cast<int>(entries.size());
    for (int i = 0; i < snapshot.count && i < TASK_SNAPSHOT_SIZE; ++i) snapshot.handles[i] = entries[i].swctl.hwnd;
    launch.taskSnapshot = snapshot;
}

int TaskWaitBound(const LaunchState& launch) {
    if (const char* setting = std::getenv("PENNANT_TASK_WAIT_MS"); setting && *setting) {
        char* end = nullptr;
        const long value = std::strtol(setting, &end, 10);
        if (*end == '\0' && value >= 0 && value <= 600000) return static_cast<int>(value);
    }
    return launch.taskWaitMilliseconds;
}

FirstWindowRequest FirstWindowRequestOf(const STARTDATA& data, const STARTEDSESSION& started) {
    FirstWindowRequest request;
    request.idSession = started.idSession;
    if (data.PgmControl & SSF_CONTROL_MAXIMIZE) {
        request.windowState = SWP_MAXIMIZE;
    } else if (data.PgmControl & SSF_CONTROL_MINIMIZE) {
        request.windowState = SWP_MINIMIZE;
    }
    return request;
}

void SwitchToNewTasks(const LaunchState& launch, HWND bar, const FirstWindowRequest& firstWindow) {
    // A copy: a launch from a reminder during the wait takes its own snapshot.
    const TaskSnapshot before = launch.taskSnapshot;
    const std::optional<std::vector<SWENTRY>> entries =
        WaitForChangedList(bar, before, firstWindow, TaskWaitBound(launch));
    if (!entries) return;
    bool placed = false;
    for (int position = 0; position < static_cast<int>(entries->size()); ++position) {
        const SWENTRY& entry = (*entries)[position];
        if (!IsNewOtherTask(bar, before, entry, position)) continue;
        if (!placed && IsFirstWindowOf(firstWindow, entry)) {
            placed = true;
            WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, 0, 0, firstWindow.windowState);
            if (firstWindow.windowState == SWP_MINIMIZE) continue;
        }
        if (bar != NULLHANDLE) WinFocusChange(HWND_DESKTOP, bar, 0);
        WinSwitchToProgram(entry.hswitch);
    }
}

}  // namespace pennant
