/*
 * Lets a test play the part of the clock's surroundings. The time fake holds one set moment, and
 * the timer and dialog fakes record each request and reply at once. The sound fake keeps every
 * playing sound's callback by id until the sound ends or is stopped, so each callback runs once at
 * most.
 */
#include "support/fake_clock_services.h"

#include <QCoreApplication>

namespace pennant::test {

void FakeLocalTime::set(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    // The fields go in on struct tm's own scale first: March 2024 is tm_mon 2 and tm_year 124.
    timegm(&fields);  // fills in the weekday and day of the year
    now = fields;
}

ULONG FakeMinuteTimer::start(HWND hwnd, ULONG id, ULONG firstMilliseconds) {
    starts.push_back({hwnd, id, firstMilliseconds});
    running = true;
    return id;
}

bool FakeMinuteTimer::stop(HWND, ULONG id) {
    stops.push_back(id);
    running = false;
    return true;
}

ULONG FakeSound::play(const std::string& path, pm::SoundEnded ended) {
    played.push_back(path);
    const ULONG id = ++lastId_;
    playing_.emplace(id, std::move(ended));
    if (!hold) {
        // The queued call carries the id alone, so a sound stopped before the loop turns is no
        // longer found and its callback stays silent.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, id] { end(id); }, Qt::QueuedConnection);
    }
    return id;
}

void FakeSound::stop(ULONG sound) {
    stopped.push_back(sound);
    playing_.erase(sound);
}

void FakeSound::endSounds() {
    // The ids are copied first because end() erases from the map and a callback may start another
    // sound, which then plays on past this round.
    std::vector<ULONG> ids;
    for (const auto& [id, ended] : playing_) ids.push_back(id);
    for (ULONG id : ids) end(id);
}

void FakeSound::end(ULONG sound) {
    const auto found = playing_.find(sound);
    if (found == playing_.end()) return;
    // Taken out before it is called, so the callback already sees this sound as gone.
    const pm::SoundEnded ended = std::move(found->second);
    playing_.erase(found);
    if (ended) ended(outcome);
}

HWND FakeFileDialog::fileDlg(HWND, HWND owner, FILEDLG& dialog) {
    opened.push_back(dialog);
    std::optional<std::string> answer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    if (answer) {
        dialog.szFullFile = *answer;
        dialog.lReturn = LONG(DID_OK);
    } else {
        dialog.lReturn = LONG(DID_CANCEL);
    }
    return owner != NULLHANDLE ? owner : HWND_DESKTOP;
}

}  // namespace pennant::test
