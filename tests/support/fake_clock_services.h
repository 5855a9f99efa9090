// Doubles for the clock's services: a settable local time, minute timers
// that tick only when the test says so, a sound player and a file dialog
// that answer from a script.
#pragma once

#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pm/file_dialog.h"
#include "pm/local_time.h"
#include "pm/minute_timer.h"
#include "pm/sound.h"

namespace pennant::test {

class FakeLocalTime : public pm::LocalTimeService {
  public:
    std::tm localTime() override { return now; }
    // month 1..12, as people write dates.
    void set(int year, int month, int day, int hour, int minute, int second = 0);
    std::tm now{};
};

struct TimerStart {
    HWND hwnd;
    ULONG id;
    ULONG firstMilliseconds;
};

class FakeMinuteTimer : public pm::MinuteTimerService {
  public:
    ULONG start(HWND hwnd, ULONG id, ULONG firstMilliseconds) override;
    bool stop(HWND hwnd, ULONG id) override;

    std::vector<TimerStart> starts;
    std::vector<ULONG> stops;
    bool running = false;
};

// Records each sound asked for. A sound ends with `outcome` at the event
// loop's next turn, as if it had no length; with `hold` set it plays until
// the test ends it (endSounds) or the program stops it.
class FakeSound : public pm::SoundService {
  public:
    ULONG play(const std::string& path, pm::SoundEnded ended) override;
    void stop(ULONG sound) override;

    // Ends every sound that plays now, with `outcome`.
    void endSounds();
    std::size_t playingCount() const { return playing_.size(); }

    std::vector<std::string> played;
    std::vector<ULONG> stopped;
    pm::SoundOutcome outcome = pm::SoundOutcome::Played;
    bool hold = false;

  private:
    void end(ULONG sound);

    ULONG lastId_ = 0;
    std::map<ULONG, pm::SoundEnded> playing_;
};

class FakeFileDialog : public pm::FileDialogService {
  public:
    HWND fileDlg(HWND parent, HWND owner, FILEDLG& dialog) override;

    void chooseNext(const std::string& path) { answers.push_back(path); }
    void cancelNext() { answers.push_back(std::nullopt); }

    // The records as the dialog received them.
    std::vector<FILEDLG> opened;
    // An unscripted dialog is cancelled.
    std::deque<std::optional<std::string>> answers;
};

}  // namespace pennant::test
