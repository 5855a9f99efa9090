// Strings in PENNANT.INI: one a line, between two delimiter bytes. We write
// 0xFA; files of the earlier format use the double quote, and the first
// string of a file decides which one the whole file uses.
#pragma once

#include <string>
#include <string_view>

#include "state/config_reader.h"
#include "state/fixed_string.h"
#include "state/stored_text.h"

namespace pennant {

inline constexpr char kStringDelimiter = '\xFA';
inline constexpr char kOldStringDelimiter = '"';

// The most bytes of one string that are kept; the rest is read past. Well
// above what the widest field's characters take in UTF-8, also after
// conversion from code page 437.
inline constexpr std::size_t kMaxStoredString = 4096;

// Skips to the next opening delimiter and reads the bytes up to the closing
// one (or the end of the file) into `raw`. End when no opening delimiter
// came before the end of the file; `raw` is then empty.
ReadStatus ReadDelimitedBytes(ConfigReader& reader, std::string& raw);

// Reads the next string into `field`, cut at a character boundary to fit.
// When the file ends before the string, the field keeps its value: a path
// after the end of a short file stays at its default.
template <std::size_t N>
ReadStatus ReadDelimitedString(ConfigReader& reader, FixedString<N>& field) {
    std::string raw;
    const ReadStatus status = ReadDelimitedBytes(reader, raw);
    if (status != ReadStatus::End) field = DecodeStoredText(raw);
    return status;
}

// Appends one string line: 0xFA, the text, 0xFA, "\n".
void WriteDelimitedString(std::string& out, std::string_view text);

}  // namespace pennant
