// Deferred calls on a clock the test moves: nothing runs and no time passes
// until the test says so, so a wait of seconds costs the test nothing.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "pm/deferred_call.h"

namespace pennant::test {

class FakeDeferredCalls : public pm::DeferredCallService {
  public:
    std::uint64_t monotonicMilliseconds() override { return now; }
    ULONG callAfter(ULONG milliseconds, std::function<void()> call) override;
    void cancelCall(ULONG id) override { waiting_.erase(id); }

    // Moves the clock on by `milliseconds`, running each call that falls due
    // on the way at its own time, earliest first (also calls left behind by
    // those).
    void advance(std::uint64_t milliseconds);
    // Runs the calls due now.
    void runDue() { advance(0); }
    std::size_t waitingCount() const { return waiting_.size(); }
    // When the earliest waiting call falls due (now when none waits).
    std::uint64_t nextDue() const;

    std::uint64_t now = 1000000;

  private:
    struct Waiting {
        std::uint64_t due;
        std::function<void()> call;
    };
    ULONG lastId_ = 0;
    std::map<ULONG, Waiting> waiting_;
};

}  // namespace pennant::test
