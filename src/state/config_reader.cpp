/*
 * Reads a file through a fixed buffer and parses signed decimal numbers from it. The parser works
 * by peek and get, which call fill to load the next block when the buffer runs dry; the byte limit
 * is charged as blocks are loaded.
 */
#include "state/config_reader.h"

#include <algorithm>

namespace pennant {
namespace {
constexpr std::int64_t kSaturation = std::int64_t(1) << 62;

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
}  // namespace

bool ConfigReader::fill() {
    if (next_ < size_) return true;
    if (!file_ || left_ == 0) return false;
    size_ = std::fread(buffer_.data(), 1, std::min<std::uint64_t>(buffer_.size(), left_), file_);
    left_ -= size_;
    next_ = 0;
    return size_ > 0;
}

int ConfigReader::peek() { return fill() ? buffer_[next_] : EOF; }

int ConfigReader::get() {
    if (!fill()) return EOF;
    ++consumed_;
    return buffer_[next_++];
}

ReadStatus ConfigReader::readNumber(std::int64_t& value) {
    while (IsSpace(peek())) get();
    if (peek() == EOF) return ReadStatus::End;
    bool negative = false;
    if (peek() == '-' || peek() == '+') negative = get() == '-';
    // A sign already read is not put back: on "-x" the minus is consumed and x is the next byte.
    if (!IsDigit(peek())) return ReadStatus::Mismatch;
    std::int64_t magnitude = 0;
    while (IsDigit(peek())) {
        const int digit = get() - '0';
        // The test comes before the multiplication, so the product cannot overflow; once
        // saturated, the magnitude stays put while the remaining digits are still consumed.
        magnitude = magnitude >= kSaturation / 10 ? kSaturation : magnitude * 10 + digit;
    }
    value = negative ? -magnitude : magnitude;
    return ReadStatus::Ok;
}

}  // namespace pennant
