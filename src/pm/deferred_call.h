// Work the event loop does later, and the clock it is timed by: a launch
// waiting for its window, a sound's end or a pause never hold the one thread,
// they leave a call behind instead. The clock only goes forward (never the
// wall clock, which the user may set back).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "pm/types.h"

namespace pm {

class DeferredCallService {
  public:
    virtual ~DeferredCallService() = default;
    // Milliseconds since some fixed moment; never goes back.
    virtual std::uint64_t monotonicMilliseconds() = 0;
    // Runs `call` once from the event loop, `milliseconds` from now at the
    // earliest, never from within this call. The id (never 0) cancels it.
    virtual ULONG callAfter(ULONG milliseconds, std::function<void()> call) = 0;
    // A call that has run or was cancelled already is no matter.
    virtual void cancelCall(ULONG id) = 0;
};

}  // namespace pm

std::uint64_t QueryMonotonicMilliseconds();
ULONG CallAfter(ULONG milliseconds, std::function<void()> call);
void CancelCall(ULONG id);

namespace pm {

// A call left behind that is cancelled when this goes: what a record of
// pending work holds, so that nothing runs once its owner has gone.
class DeferredCall {
  public:
    DeferredCall();
    ~DeferredCall();
    DeferredCall(const DeferredCall&) = delete;
    DeferredCall& operator=(const DeferredCall&) = delete;

    // Replaces any call still waiting.
    void start(ULONG milliseconds, std::function<void()> call);
    void cancel();
    bool waiting() const { return id_ != 0; }

  private:
    // The service it was left with, cancelled there while it is still the
    // one wired; a call that outlives this finds it gone and does nothing.
    DeferredCallService* service_ = nullptr;
    ULONG id_ = 0;
    std::shared_ptr<DeferredCall*> self_;
};

}  // namespace pm
