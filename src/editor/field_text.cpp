/*
 * Cleans text byte by byte, leaving other UTF-8 sequences whole, and reads entry fields through
 * that filter.
 */
#include "editor/field_text.h"

#include "pm/dialog.h"

namespace pennant {

std::string WithoutControlCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        // U+0080..U+009F are 0xC2 0x80..0x9F in UTF-8.
        if (byte == 0xC2 && i + 1 < text.size()) {
            // Both bytes go together: C2 85 is dropped, while C2 A9 stays because A9 lies above
            // the C1 range.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        kept += text[i];
    }
    return kept;
}

std::string FieldText(HWND dialog, USHORT id) { return WithoutControlCharacters(WinQueryDlgItemText(dialog, id)); }

}  // namespace pennant
