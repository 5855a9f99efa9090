#include "support/fake_clock_services.h"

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

pm::SoundOutcome FakeSound::playFile(const std::string& path) {
    played.push_back(path);
    return outcome;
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
