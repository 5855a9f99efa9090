/*
 * Turns a wanted moment into a whole multiple of the unit since the epoch and sets a timerfd to
 * that absolute time. Both ways of arming end in armAt and set one expiry without an interval, so
 * after read reports Due the owner must arm again.
 */
#include "pm/posix/wall_clock_timer.h"

#include <errno.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace pm::posix {

namespace {

std::int64_t RealtimeMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

WallClockTimer::WallClockTimer(std::chrono::milliseconds unit) : unit_(unit) {
    if (unit_.count() > 0) fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
}

WallClockTimer::~WallClockTimer() {
    if (fd_ >= 0) close(fd_);
}

bool WallClockTimer::armNear(std::chrono::milliseconds fromNow) { return armNear(RealtimeMs(), fromNow); }

bool WallClockTimer::armNear(std::int64_t originMs, std::chrono::milliseconds fromOrigin) {
    const std::int64_t unit = unit_.count();
    const std::int64_t now = RealtimeMs();
    // Adding half a unit before the division rounds to the nearest boundary: with a unit of 60000,
    // 80000 gives 60000 and 90000 gives 120000. A boundary already reached gives way to the next
    // one after now.
    std::int64_t boundary = (originMs + fromOrigin.count() + unit / 2) / unit * unit;
    if (boundary <= now) boundary = (now / unit + 1) * unit;
    return armAt(boundary);
}

bool WallClockTimer::armNext() {
    const std::int64_t unit = unit_.count();
    return armAt((RealtimeMs() / unit + 1) * unit);
}

bool WallClockTimer::armAt(std::int64_t boundaryMs) {
    if (fd_ < 0) return false;
    itimerspec when{};
    when.it_value.tv_sec = time_t(boundaryMs / 1000);
    when.it_value.tv_nsec = long(boundaryMs % 1000) * 1000000;
    return timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr) == 0;
}

WallClockTimer::Expiry WallClockTimer::read() {
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got == ssize_t(sizeof expirations) && expirations > 0) return Expiry::Due;
    // A clock set since arming makes the read fail with ECANCELED.
    if (got < 0 && errno == ECANCELED) return Expiry::ClockChanged;
    return Expiry::None;
}

std::int64_t WallClockTimer::currentUnit() const { return RealtimeMs() / unit_.count(); }

}  // namespace pm::posix
