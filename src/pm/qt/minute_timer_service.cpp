#include "pm/qt/minute_timer_service.h"

#include <QSocketNotifier>

#include "pm/posix/wall_clock_timer.h"
#include "pm/window.h"

namespace pm::qt {

using posix::WallClockTimer;

struct MinuteTimerService::Timer {
    explicit Timer(std::chrono::milliseconds unit) : clock(unit) {}
    ~Timer() {
        // The notifier may be the one whose signal is running: let the event
        // loop delete it, after it has stopped watching the descriptor.
        if (notifier) {
            notifier->setEnabled(false);
            notifier->disconnect();
            notifier->deleteLater();
        }
    }
    WallClockTimer clock;
    QSocketNotifier* notifier = nullptr;
};

MinuteTimerService::MinuteTimerService(std::chrono::milliseconds unit, Deliver deliver)
    : unit_(unit), deliver_(std::move(deliver)) {
    if (!deliver_) deliver_ = [](HWND hwnd, ULONG id) { WinSendMsg(hwnd, WM_TIMER, MPFROMSHORT(USHORT(id)), 0); };
}

MinuteTimerService::~MinuteTimerService() = default;

ULONG MinuteTimerService::start(HWND hwnd, ULONG id, ULONG firstMilliseconds) {
    if (id == 0) return 0;
    const Key key{hwnd, id};
    timers_.erase(key);
    auto timer = std::make_unique<Timer>(unit_);
    // Started again from its own tick, a timer counts from the start of the
    // minute that tick was for: a tick that came late (after a suspend, or
    // held up) would otherwise put the next one a whole minute further off.
    const std::chrono::milliseconds first(firstMilliseconds);
    const bool fromOwnTick = delivering_ && delivering_->first == key;
    const bool armed = timer->clock.valid() &&
                       (fromOwnTick ? timer->clock.armNear(delivering_->second, first) : timer->clock.armNear(first));
    if (!armed) return 0;
    timer->notifier = new QSocketNotifier(timer->clock.fd(), QSocketNotifier::Read);
    QObject::connect(timer->notifier, &QSocketNotifier::activated, [this, key] { onReadable(key); });
    timers_[key] = std::move(timer);
    return id;
}

bool MinuteTimerService::stop(HWND hwnd, ULONG id) { return timers_.erase({hwnd, id}) > 0; }

void MinuteTimerService::onReadable(Key key) {
    const auto found = timers_.find(key);
    if (found == timers_.end()) return;
    Timer& timer = *found->second;
    const WallClockTimer::Expiry expiry = timer.clock.read();
    if (expiry == WallClockTimer::Expiry::None) return;
    // Whatever came, the next tick is the next whole minute by the clock as
    // it now stands. A set clock brings a tick at once when it moved to
    // another minute, so the bar never shows a stale one; never two ticks in
    // one minute.
    timer.clock.armNext();
    const std::int64_t unit = timer.clock.currentUnit();
    // The last tick's minute outlives a restart of the timer (the clock's
    // first tick restarts it), so a clock set in that minute adds no tick.
    const auto last = lastTickUnits_.try_emplace(key, -1).first;
    if (expiry == WallClockTimer::Expiry::ClockChanged && unit == last->second) return;
    last->second = unit;
    // The window may stop or restart this timer from its procedure; the tick
    // is for the minute it came in, late or not. A tick may come inside
    // another's nested loop (a modal dialog).
    const auto outer = delivering_;
    delivering_.emplace(key, unit * unit_.count());
    deliver_(key.first, key.second);
    delivering_ = outer;
}

}  // namespace pm::qt
