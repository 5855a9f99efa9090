#include "state/delimited_string.h"

namespace pennant {
namespace {

constexpr int kDelimiterByte = static_cast<unsigned char>(kStringDelimiter);

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// After a cut, the last UTF-8 character may be incomplete. Only the last
// four bytes can belong to it; without a lead byte among them the text is no
// UTF-8 at all and stays whole.
void DropIncompleteCharacter(std::string& raw) {
    const std::size_t size = raw.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(raw[size - back]);
        if (IsContinuationByte(char(c))) continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > back) raw.resize(size - back);
        return;
    }
}

bool FindOpeningDelimiter(ConfigReader& reader) {
    for (int c = reader.get(); c != EOF; c = reader.get()) {
        if (reader.stringDelimiter == 0 && (c == kDelimiterByte || c == kOldStringDelimiter)) {
            reader.stringDelimiter = c;
            return true;
        }
        if (reader.stringDelimiter != 0 && c == reader.stringDelimiter) return true;
    }
    return false;
}

}  // namespace

ReadStatus ReadDelimitedBytes(ConfigReader& reader, std::string& raw) {
    raw.clear();
    if (!FindOpeningDelimiter(reader)) return ReadStatus::End;
    bool cut = false;
    for (int c = reader.get(); c != EOF && c != reader.stringDelimiter; c = reader.get()) {
        if (raw.size() < kMaxStoredString)
            raw += static_cast<char>(c);
        else
            cut = true;
    }
    if (cut) DropIncompleteCharacter(raw);
    return ReadStatus::Ok;
}

void WriteDelimitedString(std::string& out, std::string_view text) {
    out += kStringDelimiter;
    out += EncodeStoredText(text);
    out += kStringDelimiter;
    out += '\n';
}

}  // namespace pennant
