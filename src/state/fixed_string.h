// A text field of fixed width N: it holds at most N - 1 characters, in as
// many bytes of UTF-8 as they take, and cuts longer text on assignment
// between two characters.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pennant {

// The most bytes one character takes in UTF-8.
inline constexpr std::size_t kMaxUtf8CharacterBytes = 4;

// Length in bytes of the longest prefix of `text` that holds at most
// `characters` characters. A byte that starts no sequence (as in text that
// is not UTF-8) is a character of its own, so a character never takes more
// than kMaxUtf8CharacterBytes bytes.
std::size_t Utf8CharacterPrefixLength(std::string_view text, std::size_t characters);

// The characters of `text`, counted as Utf8CharacterPrefixLength counts them.
std::size_t Utf8CharacterCount(std::string_view text);

template <std::size_t N>
class FixedString {
    static_assert(N >= 1);

  public:
    static constexpr std::size_t width = N;
    static constexpr std::size_t capacity = N - 1;  // in characters

    FixedString() = default;
    FixedString(std::string_view text) { assign(text); }  // NOLINT: fields read like strings
    FixedString& operator=(std::string_view text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) {
        length_ = Utf8CharacterPrefixLength(text, capacity);
        text.copy(bytes_.data(), length_);
        bytes_[length_] = '\0';
    }
    void clear() { assign({}); }

    std::string_view view() const { return {bytes_.data(), length_}; }
    std::string str() const { return std::string(view()); }
    const char* c_str() const { return bytes_.data(); }
    std::size_t size() const { return length_; }  // in bytes
    bool empty() const { return length_ == 0; }
    operator std::string_view() const { return view(); }  // NOLINT

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.view() == b; }

  private:
    std::array<char, capacity * kMaxUtf8CharacterBytes + 1> bytes_{};
    std::size_t length_ = 0;
};

}  // namespace pennant
