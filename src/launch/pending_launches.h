// The launches still waiting for their program's window. Each keeps its own
// pending switch: the switch list as it was before its start, what its first
// window is to get, its session and its deadline. The bar does not wait: the
// event loop looks again whenever the switch list changes (and now and then
// while a started session may end), and finishes each launch when its window
// has come, when its session's processes have all ended without one, or at
// its deadline.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "launch/first_window_request.h"
#include "launch/task_snapshot.h"
#include "pm/deferred_call.h"
#include "pm/switch_list.h"

namespace pennant {

struct PendingSwitch {
    TaskSnapshot before;
    FirstWindowRequest firstWindow;  // its idSession, 0 when unknown
    HWND bar = NULLHANDLE;           // whose windows are never new tasks
    std::uint64_t deadline = 0;      // on the monotonic clock
    bool changed = false;            // another program's window came or went
    bool sessionEnded = false;
    std::vector<SWENTRY> known;  // the list as last read
};

class PendingLaunches {
  public:
    PendingLaunches() = default;
    ~PendingLaunches();
    PendingLaunches(const PendingLaunches&) = delete;
    PendingLaunches& operator=(const PendingLaunches&) = delete;

    // Takes a launch in and looks at once (its window may be there already).
    void add(PendingSwitch launch);
    std::size_t count() const { return launches_.size(); }
    // What a change of the list or a deadline does: each launch in the order
    // they were made is looked at, and finished when it is due. A look for
    // the sessions' ends alone does not read the list.
    void lookAgain(bool listMayHaveChanged = true);

  private:
    void scheduleNextLook(std::uint64_t now);
    void stopWatching();

    std::vector<PendingSwitch> launches_;
    // Windows a finished launch switched to while others still wait: never
    // new for those.
    std::vector<HWND> taken_;
    pm::SwitchListService* watchedList_ = nullptr;
    ULONG listWatch_ = 0;
    pm::DeferredCall nextLook_;
    // What the list's watch holds: a watch that outlives this does nothing.
    std::shared_ptr<PendingLaunches*> self_ = std::make_shared<PendingLaunches*>(this);
};

}  // namespace pennant
