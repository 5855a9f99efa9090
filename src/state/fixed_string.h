// A string field of fixed width N: it holds at most N - 1 bytes of UTF-8 and
// cuts longer text on assignment without splitting a character.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pennant {

// Length of the longest prefix of `text` that fits in `limit` bytes and does
// not end inside a UTF-8 sequence.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t limit);

template <std::size_t N>
class FixedString {
    static_assert(N >= 1);

  public:
    static constexpr std::size_t width = N;
    static constexpr std::size_t capacity = N - 1;

    FixedString() = default;
    FixedString(std::string_view text) { assign(text); }  // NOLINT: fields read like strings
    FixedString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        length_ = Utf8PrefixLength(text, capacity);
        text.copy(bytes_.data(), length_);
        bytes_[length_] = '\0';
    }
    void clear() { assign({}); }

    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return bytes_.data(); }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    operator std::string_view() const { return view(); }  // NOLINT

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }

  private:
    std::array<char, N> bytes_{};
    std::size_t length_ = 0;
};

}  // namespace pennant
