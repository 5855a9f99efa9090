// Deferred calls on Qt: one single-shot timer per call, the monotonic clock
// Qt's timers run on.
#pragma once

#include <QElapsedTimer>
#include <map>
#include <memory>

#include "pm/deferred_call.h"

class QTimer;

namespace pm::qt {

class QtDeferredCalls final : public DeferredCallService {
  public:
    QtDeferredCalls();
    ~QtDeferredCalls() override;
    QtDeferredCalls(const QtDeferredCalls&) = delete;
    QtDeferredCalls& operator=(const QtDeferredCalls&) = delete;

    std::uint64_t monotonicMilliseconds() override;
    ULONG callAfter(ULONG milliseconds, std::function<void()> call) override;
    void cancelCall(ULONG id) override;

  private:
    QElapsedTimer clock_;
    ULONG lastId_ = 0;
    std::map<ULONG, std::unique_ptr<QTimer>> waiting_;
};

}  // namespace pm::qt
