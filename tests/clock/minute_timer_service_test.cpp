// The real minute timers (timerfd + the Qt event loop) with a one-second
// "minute", so the test sees several whole-unit ticks in a few seconds.
#include "pm/qt/minute_timer_service.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>
#include <vector>

#include "pm/local_time.h"

namespace pennant {
namespace {

using namespace std::chrono_literals;

constexpr HWND kWindow = 0x1'0000'0007;

std::int64_t RealtimeMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Runs the event loop until `done` or the time is up.
void RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Tick {
    ULONG id;
    std::int64_t atMs;
};

// A tick is never early, but a busy machine (a parallel or sanitizer run)
// may hand it over late. Up to this late it still counts as on its second,
// and the second it is for is the one it came in.
constexpr std::int64_t kLateMs = 500;

std::int64_t LateMs(std::int64_t atMs) { return atMs % 1000; }

// Each tick on its own second and no second left out or counted twice.
void ExpectOneTickASecond(const std::vector<std::int64_t>& atMs) {
    for (std::size_t i = 0; i < atMs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(LateMs(atMs[i]), kLateMs) << "tick off the whole second";
        if (i > 0) {
            EXPECT_EQ(atMs[i] / 1000 - atMs[i - 1] / 1000, 1);
        }
    }
}

TEST(MinuteTimerService, TicksLandOnWholeUnitsOfTheWallClock) {
    std::vector<Tick> ticks;
    pm::qt::MinuteTimerService timers(1s, [&](HWND hwnd, ULONG id) {
        EXPECT_EQ(hwnd, kWindow);
        ticks.push_back({id, RealtimeMs()});
    });
    const std::int64_t started = RealtimeMs();
    ASSERT_EQ(timers.start(kWindow, 1, 1000), 1u);
    RunUntil([&] { return ticks.size() >= 3; }, 6s);
    timers.stop(kWindow, 1);

    ASSERT_GE(ticks.size(), 3u);
    // The first at the second nearest to a second from now.
    EXPECT_NEAR(double(ticks[0].atMs - started), 1000.0, 500.0 + double(kLateMs));
    std::vector<std::int64_t> atMs;
    for (const Tick& tick : ticks) {
        EXPECT_EQ(tick.id, 1u);
        atMs.push_back(tick.atMs);
    }
    ExpectOneTickASecond(atMs);
}

// The clock's own pattern: on the first tick the window stops its timer and
// starts it again, from inside the delivery.
TEST(MinuteTimerService, WindowMayRestartItsTimerFromTheTickAndStopIt) {
    pm::qt::MinuteTimerService* service = nullptr;
    int ticks = 0;
    pm::qt::MinuteTimerService timers(1s, [&](HWND hwnd, ULONG id) {
        ++ticks;
        if (ticks == 1) {
            service->stop(hwnd, id);
            EXPECT_EQ(service->start(hwnd, id, 1000), id);
        }
        if (ticks == 2) service->stop(hwnd, id);
    });
    service = &timers;
    timers.start(kWindow, 3, 500);
    RunUntil([&] { return ticks >= 2; }, 5s);
    EXPECT_EQ(ticks, 2);
    // Stopped: nothing more comes.
    RunUntil([] { return false; }, 1500ms);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(timers.stop(kWindow, 3));
}

// A first tick held up past the middle of the unit after the one it was for
// (a suspend, a busy start-up): the minute timer started again from that tick
// still ticks in the very next unit, or the bar would skip a whole minute.
TEST(MinuteTimerService, TimerRestartedFromALateTickSkipsNoUnit) {
    pm::qt::MinuteTimerService* service = nullptr;
    std::vector<std::int64_t> atMs;
    pm::qt::MinuteTimerService timers(1s, [&](HWND hwnd, ULONG id) {
        atMs.push_back(RealtimeMs());
        if (atMs.size() == 1) {
            service->stop(hwnd, id);
            service->start(hwnd, id, 1000);
        }
    });
    service = &timers;
    timers.start(kWindow, 1, 1000);
    // Hold the event loop up until three quarters into a second well past
    // the first tick's.
    const std::int64_t late = (RealtimeMs() / 1000 + 3) * 1000 + 750;
    std::this_thread::sleep_for(std::chrono::milliseconds(late - RealtimeMs()));
    RunUntil([&] { return atMs.size() >= 2; }, 4s);
    timers.stop(kWindow, 1);
    ASSERT_EQ(atMs.size(), 2u);
    // The first came late on purpose; the second is on time in the next second.
    EXPECT_LT(LateMs(atMs[1]), kLateMs);
    EXPECT_EQ(atMs[1] / 1000 - atMs[0] / 1000, 1);
}

TEST(MinuteTimerService, StartingAgainReplacesTheRunningTimer) {
    std::vector<std::int64_t> atMs;
    pm::qt::MinuteTimerService timers(1s, [&](HWND, ULONG) { atMs.push_back(RealtimeMs()); });
    timers.start(kWindow, 1, 1000);
    timers.start(kWindow, 1, 1000);
    RunUntil([] { return false; }, 2200ms);
    timers.stop(kWindow, 1);
    ASSERT_FALSE(atMs.empty());
    // One timer: one tick a second, never two.
    ExpectOneTickASecond(atMs);
}

// The time read in the tick belongs to the unit the tick is for: a clock that
// lags the timer by a few milliseconds would show the minute just gone, all
// day, and chime never (its :00 tick would read :59).
TEST(MinuteTimerService, LocalTimeReadInATickIsAlreadyTheNewUnit) {
    std::vector<std::pair<int, std::int64_t>> seen;  // tm_sec, second of the tick
    pm::qt::MinuteTimerService timers(1s, [&](HWND, ULONG) {
        const int second = QueryLocalTime().tm_sec;
        seen.emplace_back(second, RealtimeMs() / 1000 % 60);
    });
    timers.start(kWindow, 1, 1000);
    RunUntil([&] { return seen.size() >= 4; }, 7s);
    timers.stop(kWindow, 1);
    ASSERT_GE(seen.size(), 4u);
    for (const auto& [localSecond, tickSecond] : seen) EXPECT_EQ(localSecond, tickSecond);
}

}  // namespace
}  // namespace pennant
