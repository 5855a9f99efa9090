// The local wall-clock time, behind a seam so that tests can set the clock.
#pragma once

#include <ctime>
#include <string>

namespace pm {

class LocalTimeService {
  public:
    virtual ~LocalTimeService() = default;
    // The broken-down local time now (as tzset, time and localtime give it).
    virtual std::tm localTime() = 0;
};

}  // namespace pm

// The local time now from the wired service; the C library's clock when no
// service is wired.
std::tm QueryLocalTime();

// strftime in the "C" locale, whatever locale the process runs in, so month
// names are English and %p gives "AM"/"PM". Text that would not fit in
// `bufferSize` bytes (with its NUL) gives an empty string, as strftime does.
std::string FormatTime(const char* format, const std::tm& time, std::size_t bufferSize = 64);
