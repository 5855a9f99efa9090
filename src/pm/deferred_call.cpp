/*
 * Forwards the free timer functions to the wired deferred call service and implements
 * DeferredCall, which owns at most one waiting call. Starting it cancels the previous call and
 * leaves a lambda that holds only a weak reference to the owner.
 */
#include "pm/deferred_call.h"

#include "pm/services.h"

namespace {
pm::DeferredCallService& deferredCalls() { return pm::require(pm::services().deferredCalls, "deferred call"); }
}  // namespace

std::uint64_t QueryMonotonicMilliseconds() { return deferredCalls().monotonicMilliseconds(); }
ULONG CallAfter(ULONG milliseconds, std::function<void()> call) {
    return deferredCalls().callAfter(milliseconds, std::move(call));
}
void CancelCall(ULONG id) {
    // Id 0 means no call, so the service is not even looked up.
    if (id != 0) deferredCalls().cancelCall(id);
}

namespace pm {

DeferredCall::DeferredCall() : self_(std::make_shared<DeferredCall*>(this)) {}

DeferredCall::~DeferredCall() { cancel(); }

void DeferredCall::start(ULONG milliseconds, std::function<void()> call) {
    cancel();
    service_ = &deferredCalls();
    id_ = service_->callAfter(milliseconds, [self = std::weak_ptr<DeferredCall*>(self_), call = std::move(call)] {
        const std::shared_ptr<DeferredCall*> alive = self.lock();
        if (!alive) return;
        (*alive)->id_ = 0;
        // The id is cleared before this runs, so `call` may start this object again without
        // cancelling itself, and the new id is kept.
        call();
    });
}

void DeferredCall::cancel() {
    // An id means something only to the service that gave it, so the pointer is compared before it
    // is used.
    if (id_ != 0 && service_ == pm::services().deferredCalls) service_->cancelCall(id_);
    id_ = 0;
}

}  // namespace pm
