// Reading the records of the tables, and tables whose count comes from a
// file that may be damaged: no count runs past its table, and the records
// beyond the table's limit are read past so that the later rows stay in step.
#pragma once

#include <cstdint>

#include "state/config_reader.h"
#include "state/settings.h"

namespace pennant {

// Each reader returns false when the record is absent: the file ended
// before it began, or its first number is not a number.
bool ReadMenuItem(ConfigReader& reader, MenuItem& item);
bool ReadStartupEntry(ConfigReader& reader, StartupEntry& entry);
// A launch reminder's item pair is taken from the first two bytes of its
// text row, as files of the earlier format hold it; its text stays empty.
bool ReadReminder(ConfigReader& reader, Reminder& reminder);

// Reads `count` records with `readRecord(index, keep)`: the first `limit`
// with keep = true, the rest with keep = false. A negative count reads none.
// Stops at the end of the file and at a record of which nothing could be
// read (it is absent too). Returns the number kept.
template <typename ReadRecord>
int ReadCountedRecords(ConfigReader& reader, std::int64_t count, int limit, ReadRecord readRecord) {
    int kept = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const bool keep = i < limit;
        const std::uint64_t before = reader.consumed();
        if (!readRecord(keep ? int(i) : limit, keep) || reader.consumed() == before) break;
        if (keep)
            ++kept;
        else if (reader.ended())
            break;
    }
    return kept;
}

}  // namespace pennant
