// Bringing a newly started task to the front: the switch list is noted
// before a launch, and afterwards the launcher waits (boundedly) for it to
// change and switches to the windows that were not there before.
#pragma once

#include "launch/launch_state.h"
#include "pm/session.h"
#include "pm/switch_list.h"
#include "state/settings.h"

namespace pennant {

// How often the switch list is asked while waiting, where it cannot be
// watched for changes.
inline constexpr int TASK_POLL_MILLISECONDS = int(SWITCH_LIST_POLL_MILLISECONDS);
// How long the wait goes on for the started program's own window once
// another program's window came instead.
inline constexpr int FIRST_WINDOW_GRACE_MILLISECONDS = 1000;

// Notes the switch list's count and first handles in launch.taskSnapshot.
void TakeTaskSnapshot(LaunchState& launch);

// What a launch asks of the first window its program opens: SWP_MAXIMIZE
// or SWP_MINIMIZE (0: nothing) for a window of session idSession.
struct FirstWindowRequest {
    ULONG idSession = 0;
    ULONG windowState = 0;
    bool wanted() const { return idSession != 0 && windowState != 0; }
};

// The request of a session started with `data` (its PgmControl).
FirstWindowRequest FirstWindowRequestOf(const STARTDATA& data, const STARTEDSESSION& started);

// Waits until the switch list's count differs from the snapshot's, at most
// TaskWaitBound milliseconds, with the bar repainting meanwhile; then
// switches to each new entry in list order, so the last ends up in front.
// The bar's own windows joining the list neither end the wait nor count as
// new. Gives up without switching when the bound passes.
// With a first-window request the wait is for a window of that session
// (at most FIRST_WINDOW_GRACE_MILLISECONDS after another program's window
// came): it is maximised or minimised through the window manager as soon as
// it is listed, and a minimised one is not switched to. A program that opens
// no window within the bound is left alone.
void SwitchToNewTasks(const LaunchState& launch, HWND bar, const FirstWindowRequest& firstWindow = {});

// launch.taskWaitMilliseconds, or PENNANT_TASK_WAIT_MS when that is set to a
// number.
int TaskWaitBound(const LaunchState& launch);

}  // namespace pennant
