#include "launch/pending_launches.h"

#include <algorithm>

#include "launch/task_switch.h"
#include "pm/services.h"

namespace pennant {

PendingLaunches::~PendingLaunches() { stopWatching(); }

void PendingLaunches::add(PendingSwitch launch) {
    launches_.push_back(std::move(launch));
    // Watched before the first look, so that no change goes unseen.
    if (!watchedList_) {
        watchedList_ = pm::services().switchList;
        listWatch_ = WinWatchSwitchList([self = std::weak_ptr<PendingLaunches*>(self_)] {
            if (const std::shared_ptr<PendingLaunches*> alive = self.lock()) (*alive)->lookAgain();
        });
    }
    lookAgain();
}

void PendingLaunches::lookAgain(bool listMayHaveChanged) {
    const std::uint64_t now = QueryMonotonicMilliseconds();
    // One launch's windows are not another's: those of the other launches'
    // sessions, and those a finished launch took.
    for (std::size_t i = 0; i < launches_.size();) {
        const OthersWindow others = [this, i](const SWENTRY& entry) {
            if (std::find(taken_.begin(), taken_.end(), entry.swctl.hwnd) != taken_.end()) return true;
            for (std::size_t j = 0; j < launches_.size(); ++j) {
                const ULONG session = launches_[j].firstWindow.idSession;
                if (j != i && DosIsSessionProcess(session, entry.swctl.idProcess)) return true;
            }
            return false;
        };
        const SwitchLook look = LookAt(launches_[i], others, now, listMayHaveChanged);
        if (look == SwitchLook::Waiting) {
            ++i;
            continue;
        }
        if (look == SwitchLook::Switch) {
            const std::vector<HWND> switched = SwitchToNewEntries(launches_[i], others);
            taken_.insert(taken_.end(), switched.begin(), switched.end());
        }
        launches_.erase(launches_.begin() + std::ptrdiff_t(i));
    }
    if (launches_.empty()) {
        stopWatching();
        taken_.clear();
        return;
    }
    scheduleNextLook(now);
}

// At the nearest deadline; sooner while a session may end unseen, or where
// the list cannot be watched.
void PendingLaunches::scheduleNextLook(std::uint64_t now) {
    std::uint64_t next = launches_.front().deadline;
    bool sessionsToWatch = false;
    for (const PendingSwitch& launch : launches_) {
        next = std::min(next, launch.deadline);
        sessionsToWatch = sessionsToWatch || (launch.firstWindow.idSession != 0 && !launch.sessionEnded);
    }
    const bool unwatchable = listWatch_ == 0;
    if (unwatchable || sessionsToWatch) next = std::min(next, now + TASK_POLL_MILLISECONDS);
    nextLook_.start(ULONG(next > now ? next - now : 0), [this, unwatchable] { lookAgain(unwatchable); });
}

void PendingLaunches::stopWatching() {
    nextLook_.cancel();
    // Only while it is still the one wired: a test's may be gone by now.
    if (watchedList_ && listWatch_ != 0 && watchedList_ == pm::services().switchList) {
        watchedList_->unwatchChanges(listWatch_);
    }
    watchedList_ = nullptr;
    listWatch_ = 0;
}

}  // namespace pennant
