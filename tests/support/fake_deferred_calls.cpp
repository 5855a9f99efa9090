/*
 * Keeps deferred calls in a map by id and runs them from advance(), which moves the clock in steps
 * from one due time to the next.
 */
#include "support/fake_deferred_calls.h"

#include <algorithm>

namespace pennant::test {

ULONG FakeDeferredCalls::callAfter(ULONG milliseconds, std::function<void()> call) {
    const ULONG id = ++lastId_;
    waiting_.emplace(id, Waiting{now + milliseconds, std::move(call)});
    return id;
}

std::uint64_t FakeDeferredCalls::nextDue() const {
    std::uint64_t due = now;
    bool any = false;
    for (const auto& [id, waiting] : waiting_) {
        due = any ? std::min(due, waiting.due) : waiting.due;
        any = true;
    }
    return due;
}

void FakeDeferredCalls::advance(std::uint64_t milliseconds) {
    const std::uint64_t until = now + milliseconds;
    // From 1000000, advance(100) with calls due 30 and 50 ahead runs them at 1000030 and 1000050,
    // then stops at 1000100. The search restarts each turn because a call may add or cancel
    // others.
    for (;;) {
        // The earliest due call, the first left behind among equals.
        auto next = waiting_.end();
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (it->second.due <= until && (next == waiting_.end() || it->second.due < next->second.due)) next = it;
        }
        if (next == waiting_.end()) break;
        // An overdue call runs at the present time; the clock is not set back.
        now = std::max(now, next->second.due);
        const std::function<void()> call = std::move(next->second.call);
        waiting_.erase(next);
        call();
    }
    now = until;
}

}  // namespace pennant::test
