/*
 * Turns title bytes of unknown quality into UTF-8 within a byte limit. Both converters go
 * character by character and test the size before appending, so a cut falls between characters;
 * CleanUtf8 leaves the judging of each sequence to SequenceLength.
 */
#include "pm/x11/title_text.h"

namespace pm::x11 {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms of ASCII, and leads above F4 lie past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The narrowed second byte shuts out overlong forms (F0 80 to F0 8F) and code points past
        // U+10FFFF (F4 90 and up).
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the bytes after the lead are read: a sequence cut off by the end of the
    // text is invalid.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

std::string CleanUtf8(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        // A bad byte is skipped alone, so a stray E2 82 gives two question marks.
        const std::size_t taken = length ? length : 1;
        if (out.size() + taken > maxBytes) break;
        if (length) {
            out.append(text.substr(i, length));
        } else {
            out.push_back('?');
        }
        i += taken;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const std::size_t need = c < 0x80 ? 1 : 2;
        if (out.size() + need > maxBytes) break;
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // E9 becomes C3 A9: the top two bits go in the first byte, the low six in the second.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace pm::x11
