// The minute timers on the Qt event loop: one wall-clock timerfd per timer,
// watched by a QSocketNotifier, so the program sleeps until the next whole
// minute and nothing else wakes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "pm/minute_timer.h"

class QSocketNotifier;

namespace pm::posix {
class WallClockTimer;
}

namespace pm::qt {

class MinuteTimerService : public pm::MinuteTimerService {
  public:
    // Hands a tick to the window: by default WM_TIMER to its procedure.
    using Deliver = std::function<void(HWND hwnd, ULONG id)>;

    // `unit` is the length of the wall clock's "minute"; tests shorten it.
    explicit MinuteTimerService(std::chrono::milliseconds unit = std::chrono::minutes(1), Deliver deliver = {});
    ~MinuteTimerService() override;

    ULONG start(HWND hwnd, ULONG id, ULONG firstMilliseconds) override;
    bool stop(HWND hwnd, ULONG id) override;

  private:
    struct Timer;
    using Key = std::pair<HWND, ULONG>;

    void onReadable(Key key);

    std::chrono::milliseconds unit_;
    Deliver deliver_;
    std::map<Key, std::unique_ptr<Timer>> timers_;
    std::map<Key, std::int64_t> lastTickUnits_;
    // The timer whose tick is being delivered, and the start of its minute.
    std::optional<std::pair<Key, std::int64_t>> delivering_;
};

}  // namespace pm::qt
