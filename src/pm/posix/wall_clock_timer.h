// A Linux timerfd on CLOCK_REALTIME that expires on whole units of the wall
// clock (a minute for the bar; tests use shorter units). Armed with an
// absolute time and TFD_TIMER_CANCEL_ON_SET, it neither drifts nor sleeps
// through a suspend, and it reports when the clock is set.
#pragma once

#include <chrono>
#include <cstdint>

namespace pm::posix {

class WallClockTimer {
  public:
    enum class Expiry {
        None,          // nothing to read
        Due,           // the armed time has come (late after a suspend too)
        ClockChanged,  // the clock was set; the timer must be armed again
    };

    explicit WallClockTimer(std::chrono::milliseconds unit);
    ~WallClockTimer();
    WallClockTimer(const WallClockTimer&) = delete;
    WallClockTimer& operator=(const WallClockTimer&) = delete;

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Arms for the unit boundary nearest to now + `fromNow`, or the next one
    // when that is not in the future.
    bool armNear(std::chrono::milliseconds fromNow);
    // The same, counted from the wall-clock time `originMs` instead of now.
    bool armNear(std::int64_t originMs, std::chrono::milliseconds fromOrigin);
    // Arms for the first unit boundary after now.
    bool armNext();
    // Reads what the timer has to say; never blocks.
    Expiry read();
    // The number of whole units of the wall clock now.
    std::int64_t currentUnit() const;

  private:
    bool armAt(std::int64_t boundaryMs);

    std::chrono::milliseconds unit_;
    int fd_ = -1;
};

}  // namespace pm::posix
