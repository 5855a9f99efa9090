// Reads PENNANT.INI the way formatted input does: numbers past any white
// space, strings byte by byte. Every read at the end of the file reports it
// and leaves its value alone, so a file may stop anywhere.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

namespace pennant {

enum class ReadStatus {
    Ok,
    Mismatch,  // something other than a number stands there
    End,       // the file ended before the value
};

// Far more than the largest file the program writes; a file beyond it is
// read no further, as if it ended there.
inline constexpr std::uint64_t kMaxConfigurationBytes = 4u << 20;

class ConfigReader {
  public:
    explicit ConfigReader(std::FILE* file, std::uint64_t limit = UINT64_MAX) : file_(file), left_(limit) {}
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    // A decimal number with an optional sign. Digits beyond the range of
    // 64 bits saturate; callers keep the value modulo their field's width.
    ReadStatus readNumber(std::int64_t& value);

    // The next byte, or EOF.
    int get();
    int peek();

    // Bytes consumed so far: a read that consumed nothing made no progress.
    std::uint64_t consumed() const { return consumed_; }
    bool ended() { return peek() == EOF; }

    // The string delimiter: 0 until the first string of the file decides it.
    int stringDelimiter = 0;

  private:
    bool fill();

    std::FILE* file_;
    std::array<unsigned char, 16384> buffer_;
    std::size_t next_ = 0;
    std::size_t size_ = 0;
    std::uint64_t consumed_ = 0;
    std::uint64_t left_;  // bytes still to be taken from the file
};

// A number kept modulo the width of the field it goes into.
constexpr std::int32_t KeepInt32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
constexpr std::uint8_t KeepByte(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace pennant
