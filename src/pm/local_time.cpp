#include "pm/local_time.h"

#include <locale.h>
#include <time.h>

#include <vector>

#include "pm/services.h"

namespace {

std::tm SystemLocalTime() {
    tzset();
    // Not time(): it reads the kernel's coarse clock, which can still show
    // the last second of a minute a few milliseconds after the minute timer
    // has fired for the next one.
    timespec precise{};
    clock_gettime(CLOCK_REALTIME, &precise);
    const std::time_t now = precise.tv_sec;
    std::tm fields{};
    localtime_r(&now, &fields);
    return fields;
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

}  // namespace

std::tm QueryLocalTime() {
    if (pm::LocalTimeService* source = pm::services().localTime) return source->localTime();
    return SystemLocalTime();
}

std::string FormatTime(const char* format, const std::tm& time, std::size_t bufferSize) {
    std::vector<char> buffer(bufferSize + 1, '\0');
    const std::size_t length = strftime_l(buffer.data(), bufferSize, format, &time, CLocale());
    return std::string(buffer.data(), length);
}
