/*
 * Checks how stored bytes become UTF-8 text and back: valid UTF-8 is kept, other bytes are read as
 * code page 437, and written text never contains the delimiter byte 0xFA.
 */
#include "state/stored_text.h"

#include <gtest/gtest.h>

#include "state/cp437.h"

namespace pennant {
namespace {

TEST(Cp437, ShowsEachByteAsItsCharacter) {
    EXPECT_EQ(Cp437ToUtf8("\x04"), "\u2666");
    EXPECT_EQ(Cp437ToUtf8("\xC4\xB3\xFA\xE1\x82\x9B\xFF"), "\u2500\u2502\u00B7\u00DF\u00E9\u00A2\u00A0");
    EXPECT_EQ(Cp437ToUtf8("Plain ASCII ~&"), "Plain ASCII ~&");
}

TEST(StoredText, UnvalidUtf8IsCodePage437AndStopsAtNul) {
    struct Case {
        std::string raw, text;
    };
    // In the third case 0xC3 needs a continuation byte but 0x28 follows, so both bytes are
    // converted singly.
    const Case cases[] = {
        {"caf\xC3\xA9", "caf\u00E9"},            // UTF-8 stays
        {"caf\x82", "caf\u00E9"},                // code page 437
        {"\xC3\x28", "\u251C("},                 // a broken sequence is no UTF-8
        {"\xE0\x80\xAF", "\u03B1\u00C7\u00BB"},  // nor an overlong one
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeStoredText(c.raw), c.text) << c.raw;
}

TEST(StoredText, WrittenTextNeverHoldsTheDelimiter) {
    for (const std::string text : {"\xFA", "a\xFA\xC3\xA9", "\xC3\xA9\xFA"})
        EXPECT_EQ(EncodeStoredText(text).find('\xFA'), std::string::npos) << text;
    // The literal is split because the hex escape \x9F would otherwise take in the following "e"
    // as another digit.
    EXPECT_EQ(EncodeStoredText("Gr\xC3\xBC\xC3\x9F"
                               "e \"q\""),
              "Gr\xC3\xBC\xC3\x9F"
              "e \"q\"");
}

}  // namespace
}  // namespace pennant
