// Bringing a newly started task to the front: the switch list is noted
// before a launch, and afterwards a pending switch waits (boundedly, without
// holding the bar) for it to change and switches to the windows that were
// not there before.
#pragma once

#include <functional>
#include <vector>

#include "launch/first_window_request.h"
#include "launch/launch_state.h"
#include "launch/pending_launches.h"
#include "pm/switch_list.h"

namespace pennant {

// How often a pending launch looks again where the list cannot be watched,
// and whether its session's processes still run.
inline constexpr int TASK_POLL_MILLISECONDS = int(SWITCH_LIST_POLL_MILLISECONDS);
// How long the wait goes on for the started program's own window once
// another program's window came instead.
inline constexpr int FIRST_WINDOW_GRACE_MILLISECONDS = 1000;
// How long it goes on once every process of its session has ended: a
// program that hands its window to a running server (a terminal's client,
// a second start of a browser) ends just before that window shows.
inline constexpr int SESSION_END_GRACE_MILLISECONDS = 500;

// Notes the switch list's count and first handles in launch.taskSnapshot.
void TakeTaskSnapshot(LaunchState& launch);

// Leaves a pending switch behind in launch.pending and returns at once: once the
// switch list's count differs from the snapshot's (at most TaskWaitBound
// milliseconds on), each new entry is switched to in list order, so the
// last ends up in front. The bar's own windows, and the windows of the other
// launches still pending, neither end the wait nor count as new. Gives up
// without switching when the bound passes, or soon after every process of
// the launch's session has ended without a window.
// With a first-window request the wait is for a window of that session
// (at most FIRST_WINDOW_GRACE_MILLISECONDS after another program's window
// came): it is maximised or minimised through the window manager as soon as
// it is listed, and a minimised one is not switched to.
void SwitchToNewTasks(LaunchState& launch, HWND bar, const FirstWindowRequest& firstWindow = {});

// launch.taskWaitMilliseconds, or PENNANT_TASK_WAIT_MS when that is set to a
// number.
int TaskWaitBound(const LaunchState& launch);

// Whether an entry is another launch's (never new for this one).
using OthersWindow = std::function<bool(const SWENTRY&)>;
// One look at a pending switch at monotonic time `now`; the list is read
// again only when `listMayHaveChanged` (a look for the session's end alone
// costs no X request).
enum class SwitchLook { Waiting, Switch, GiveUp };
SwitchLook LookAt(PendingSwitch& launch, const OthersWindow& others, std::uint64_t now, bool listMayHaveChanged);
// Switches to the new entries of a launch whose look said Switch; the
// windows it switched to (or placed).
std::vector<HWND> SwitchToNewEntries(const PendingSwitch& launch, const OthersWindow& others);

}  // namespace pennant
