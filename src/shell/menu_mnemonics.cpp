#include "shell/menu_mnemonics.h"

#include <vector>

namespace pennant {

namespace {

struct Letter {
    char32_t folded;
    std::size_t offset;  // of its first byte
    bool startsWord;
};

// One code point of UTF-8 at `i`, which moves past it; U+FFFD for a bad byte.
char32_t Decode(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t code = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

// Letters of the scripts menus are written in, in one case; 0 for anything
// that is no letter or digit.
char32_t Folded(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1 capitals
    if (c >= 0xDF && c <= 0xFF && c != 0xF7) return c;
    // Latin Extended-A: capital and small side by side.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x178 && c <= 0x17F) return c;
    if (c >= 0x391 && c <= 0x3A9) return c + 0x20;  // Greek capitals
    if (c >= 0x3B1 && c <= 0x3C9) return c;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;  // Cyrillic capitals
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x430 && c <= 0x45F) return c;
    return 0;
}

std::vector<Letter> Letters(const std::string& text) {
    std::vector<Letter> letters;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t offset = i;
        const char32_t folded = Folded(Decode(text, i));
        if (folded != 0) letters.push_back({folded, offset, wordStart});
        wordStart = folded == 0;
    }
    return letters;
}

}  // namespace

std::string WithMnemonic(const std::string& text, MnemonicLetters& taken) {
    const std::vector<Letter> letters = Letters(text);
    for (const bool wordStartsOnly : {true, false}) {
        for (const Letter& letter : letters) {
            if ((wordStartsOnly && !letter.startsWord) || taken.contains(letter.folded)) continue;
            taken.insert(letter.folded);
            return text.substr(0, letter.offset) + "~" + text.substr(letter.offset);
        }
    }
    return text;
}

char32_t MnemonicOf(const std::string& text) {
    const std::size_t tilde = text.find('~');
    if (tilde == std::string::npos || tilde + 1 >= text.size()) return 0;
    std::size_t i = tilde + 1;
    return Folded(Decode(text, i));
}

}  // namespace pennant
