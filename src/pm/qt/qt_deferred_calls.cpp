/*
 * Runs each deferred call from its own timer, held in waiting_ under the id given to the caller.
 * Firing and cancelling both remove the entry.
 */
#include "pm/qt/qt_deferred_calls.h"

#include <QTimer>
#include <chrono>

namespace pm::qt {

QtDeferredCalls::QtDeferredCalls() { clock_.start(); }

QtDeferredCalls::~QtDeferredCalls() = default;

std::uint64_t QtDeferredCalls::monotonicMilliseconds() { return std::uint64_t(clock_.elapsed()); }

ULONG QtDeferredCalls::callAfter(ULONG milliseconds, std::function<void()> call) {
    // After the counter wraps round, 0 is skipped, so it is never handed out as an id.
    if (++lastId_ == 0) ++lastId_;
    const ULONG id = lastId_;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, call = std::move(call)] {
        // The timer goes first: the call may leave calls of its own behind.
        const auto found = waiting_.find(id);
        if (found == waiting_.end()) return;
        std::unique_ptr<QTimer> done = std::move(found->second);
        waiting_.erase(found);
        // The timer is still emitting its signal here, so its deletion waits for the event loop.
        done.release()->deleteLater();
        call();
    });
    timer->start(std::chrono::milliseconds(milliseconds));
    waiting_.emplace(id, std::move(timer));
    return id;
}

// Erasing destroys the timer, which stops it; an unknown or finished id changes nothing.
void QtDeferredCalls::cancelCall(ULONG id) { waiting_.erase(id); }

}  // namespace pm::qt
