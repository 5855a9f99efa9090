#include "state/record_reader.h"

#include <string>
#include <utility>

#include "state/calendar.h"
#include "state/delimited_string.h"

namespace pennant {

bool ReadMenuItem(ConfigReader& reader, MenuItem& item) {
    if (ReadDelimitedString(reader, item.name) == ReadStatus::End) return false;
    ReadDelimitedString(reader, item.program);
    ReadDelimitedString(reader, item.arguments);
    ReadDelimitedString(reader, item.directory);
    std::int64_t flags;
    if (reader.readNumber(flags) == ReadStatus::Ok) item.flags = std::int16_t(flags & (ITEM_FLAGS_MODULO - 1));
    return true;
}

bool ReadStartupEntry(ConfigReader& reader, StartupEntry& entry) {
    std::int64_t value;
    if (reader.readNumber(value) != ReadStatus::Ok) return false;
    entry.menuIndex = KeepInt32(value);
    if (reader.readNumber(value) == ReadStatus::Ok) entry.itemIndex = KeepInt32(value);
    return true;
}

namespace {

// The earlier version wrote its file in text mode, where an item index of
// 10 (a line feed) went out as CR LF; text-mode reading made it 10 again.
std::string WithoutCarriageReturnsBeforeLineFeeds(std::string bytes) {
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) bytes.erase(at, 1);
    return bytes;
}

// "%d %d %d %d %d %d": hour, minute, month, day, year, flags, each a byte.
ReadStatus ReadReminderNumbers(ConfigReader& reader, Reminder& reminder) {
    std::uint8_t* const fields[] = {&reminder.hour, &reminder.minute, &reminder.month,
                                    &reminder.day,  &reminder.year,   &reminder.flags};
    std::int64_t value;
    for (std::uint8_t* field : fields) {
        const ReadStatus status = reader.readNumber(value);
        if (status != ReadStatus::Ok) return field == fields[0] ? status : ReadStatus::Ok;
        *field = KeepByte(value);
    }
    return ReadStatus::Ok;
}

}  // namespace

bool ReadReminder(ConfigReader& reader, Reminder& reminder) {
    if (ReadReminderNumbers(reader, reminder) != ReadStatus::Ok) return false;
    std::string raw;
    ReadDelimitedBytes(reader, raw);
    if (reminder.flags & REMIND_LAUNCH) {
        raw = WithoutCarriageReturnsBeforeLineFeeds(std::move(raw));
        reminder.menuIndex = raw.size() > 0 ? static_cast<std::uint8_t>(raw[0]) : 0;
        reminder.itemIndex = raw.size() > 1 ? static_cast<std::uint8_t>(raw[1]) : 0;
        reminder.text.clear();
    } else {
        reminder.text = DecodeStoredText(raw);
    }
    ReadDelimitedString(reader, reminder.soundFile);
    // A damaged file's minute 200 or month 13 would run the due check and
    // the dialogs past their tables.
    NormalizeReminderDate(reminder);
    return true;
}

}  // namespace pennant
