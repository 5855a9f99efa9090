#include "state/fixed_string.h"

namespace pennant {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes a sequence starting with `lead` claims: 1 for ASCII and for a
// byte that starts none.
std::size_t ClaimedLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0 && byte <= 0xF7) return 4;
    if (byte >= 0xE0) return byte <= 0xEF ? 3 : 1;
    if (byte >= 0xC0) return 2;
    return 1;
}

// The length of the character starting at `at`: its lead byte and as many
// continuation bytes as the lead claims and the text has.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const std::size_t claimed = ClaimedLength(text[at]);
    std::size_t length = 1;
    while (length < claimed && at + length < text.size() && IsContinuation(text[at + length])) ++length;
    return length;
}

}  // namespace

std::size_t Utf8CharacterPrefixLength(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < characters && at < text.size(); ++taken) at += CharacterLength(text, at);
    return at;
}

std::size_t Utf8CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += CharacterLength(text, at);
    return count;
}

}  // namespace pennant
