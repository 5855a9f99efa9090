#include "launch/task_switch.h"

#include <algorithm>
#include <cstdlib>

#include "pm/deferred_call.h"
#include "pm/window.h"

namespace pennant {

namespace {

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

// New, and neither the bar's nor another launch's.
bool IsNewOtherTask(const PendingSwitch& launch, const OthersWindow& others, const SWENTRY& entry, int position) {
    return IsNewTask(launch.before, entry, position) && !IsOwnWindow(launch.bar, entry) && !others(entry);
}

// The number of entries without the new windows that are not this launch's
// to count (the bar's, other launches'), comparable with the snapshot's count.
int CountComparable(const PendingSwitch& launch, const OthersWindow& others) {
    int count = 0;
    for (int position = 0; position < static_cast<int>(launch.known.size()); ++position) {
        const SWENTRY& entry = launch.known[position];
        if (!IsNewTask(launch.before, entry, position) || (!IsOwnWindow(launch.bar, entry) && !others(entry))) ++count;
    }
    return count;
}

bool IsFirstWindowOf(const FirstWindowRequest& firstWindow, const SWENTRY& entry) {
    return firstWindow.wanted() && DosIsSessionProcess(firstWindow.idSession, entry.swctl.idProcess);
}

bool HasNewSessionWindow(const PendingSwitch& launch, const OthersWindow& others) {
    for (int position = 0; position < static_cast<int>(launch.known.size()); ++position) {
        const SWENTRY& entry = launch.known[position];
        if (IsNewOtherTask(launch, others, entry, position) && IsFirstWindowOf(launch.firstWindow, entry)) return true;
    }
    return false;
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

// Once another program's window changed the list, the launch switches; with
// a first-window request it waits on for a window of its session, for a
// short grace after that first change: a program that hands its window to a
// running instance must not be waited for long.
SwitchLook LookAt(PendingSwitch& launch, const OthersWindow& others, std::uint64_t now, bool listMayHaveChanged) {
    // Each look reads the facts of new windows only.
    if (listMayHaveChanged || now >= launch.deadline) launch.known = WinQuerySwitchListSince(launch.known);
    if (!launch.changed && CountComparable(launch, others) != launch.before.count) {
        launch.changed = true;
        if (!launch.firstWindow.wanted()) return SwitchLook::Switch;
        launch.deadline = std::min(launch.deadline, now + FIRST_WINDOW_GRACE_MILLISECONDS);
    }
    if (launch.changed && HasNewSessionWindow(launch, others)) return SwitchLook::Switch;
    if (!launch.sessionEnded && launch.firstWindow.idSession != 0 &&
        !DosIsSessionRunning(launch.firstWindow.idSession)) {
        launch.sessionEnded = true;
        launch.deadline = std::min(launch.deadline, now + SESSION_END_GRACE_MILLISECONDS);
    }
    if (now >= launch.deadline) return launch.changed ? SwitchLook::Switch : SwitchLook::GiveUp;
    return SwitchLook::Waiting;
}

std::vector<HWND> SwitchToNewEntries(const PendingSwitch& launch, const OthersWindow& others) {
    std::vector<HWND> switched;
    bool placed = false;
    for (int position = 0; position < static_cast<int>(launch.known.size()); ++position) {
        const SWENTRY& entry = launch.known[position];
        if (!IsNewOtherTask(launch, others, entry, position)) continue;
        switched.push_back(entry.swctl.hwnd);
        if (!placed && IsFirstWindowOf(launch.firstWindow, entry)) {
            placed = true;
            WinSetWindowPos(entry.swctl.hwnd, NULLHANDLE, 0, 0, 0, 0, launch.firstWindow.windowState);
            if (launch.firstWindow.windowState == SWP_MINIMIZE) continue;
        }
        if (launch.bar != NULLHANDLE) WinFocusChange(HWND_DESKTOP, launch.bar, 0);
        WinSwitchToProgram(entry.hswitch);
    }
    return switched;
}

void SwitchToNewTasks(LaunchState& launch, HWND bar, const FirstWindowRequest& firstWindow) {
    PendingSwitch pending;
    pending.before = launch.taskSnapshot;
    pending.firstWindow = firstWindow;
    pending.bar = bar;
    pending.deadline = QueryMonotonicMilliseconds() + std::uint64_t(TaskWaitBound(launch));
    launch.pending.add(std::move(pending));
}

}  // namespace pennant
