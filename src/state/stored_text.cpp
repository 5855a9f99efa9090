/*
 * Tells UTF-8 from code page 437 by validity alone. Both conversions cut the bytes at the first
 * NUL, return what IsValidUtf8 accepts as it is and convert the rest, so plain ASCII passes
 * unchanged while a lone 0x82 is converted.
 */
#include "state/stored_text.h"

#include "state/cp437.h"

namespace pennant {

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length;
        char32_t code;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            // Neither 0x80 to 0xC1 nor 0xF5 to 0xFF can lead, and trail bytes end at 0xBF, so
            // accepted text holds no 0xFA.
            return false;
        }
        // Keeps bytes[i + k] inside the view: a text ending in a lone 0xC3 is refused here.
        if (bytes.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // 0xC3 0xA9 gives (3 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000)) return false;
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

std::string DecodeStoredText(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    if (IsValidUtf8(raw)) return std::string(raw);
    return Cp437ToUtf8(raw);
}

std::string EncodeStoredText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (IsValidUtf8(text)) return std::string(text);
    return Cp437ToUtf8(text);
}

}  // namespace pennant
