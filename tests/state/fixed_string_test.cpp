#include "state/fixed_string.h"

#include <gtest/gtest.h>

#include "state/settings.h"

namespace pennant {
namespace {

// A field of width N holds N - 1 characters in any script: the bytes they
// take in UTF-8 do not count against it.
TEST(FixedString, HoldsItsWidthLessOneInCharactersOfAnyScript) {
    struct Case {
        std::string_view text;
        std::string_view kept;
    } cases[] = {
        {"abcdefgh", "abcde"},
        {"\u00e9t\u00e9s\u00e9t\u00e9", "\u00e9t\u00e9s\u00e9"},
        {"\u0436\u0436\u0436\u0436\u0436\u0436", "\u0436\u0436\u0436\u0436\u0436"},
        {"ab\u2500\u2500\u2500\u2500", "ab\u2500\u2500\u2500"},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600",
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
        {"abc", "abc"},
    };
    for (const Case& c : cases) {
        FixedString<6> s;
        s = c.text;
        EXPECT_EQ(s.view(), c.kept) << c.text;
    }
}

// A menu title holds 19 letters, an item name 23, in Cyrillic as in English.
TEST(FixedString, RecordFieldsHoldTheirLettersInCyrillic) {
    std::string letters;
    for (int i = 0; i < 30; ++i) letters += "\u042f";
    UserMenu menu;
    menu.name = letters;
    EXPECT_EQ(menu.name.view(), letters.substr(0, 19 * 2));
    MenuItem item;
    item.name = letters;
    EXPECT_EQ(item.name.view(), letters.substr(0, 23 * 2));
}

// Bytes that are not UTF-8 (an older file's, before conversion) count one
// character each, so the field never takes more bytes than it has room for.
TEST(FixedString, BytesThatAreNotUtf8CountOneEach) {
    FixedString<4> s;
    s = std::string_view("\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80");
    EXPECT_EQ(s.view(), "\x80\x80\x80");
    s = std::string_view("\xF0\x9F\x98\x80\x80\x80x\xC3");
    EXPECT_EQ(s.view(), "\xF0\x9F\x98\x80\x80\x80");
    s = std::string_view("ab\xC3");  // a sequence the text ends inside is one character
    EXPECT_EQ(s.view(), "ab\xC3");
}

TEST(CommandIds, EncodeAndDecodeTheItemSlots) {
    EXPECT_EQ(MenuCommandId(0), 100);
    EXPECT_EQ(ItemCommandId(2, 2), 303);
    EXPECT_EQ(ItemCommandId(6, 23), 724);
    const auto pos = DecodeItemCommand(303);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->menuIndex, 2);
    EXPECT_EQ(pos->itemIndex, 2);
    for (USHORT id : {100, 200, 700, 125, 825, 99, 31}) EXPECT_FALSE(DecodeItemCommand(id)) << id;
}

}  // namespace
}  // namespace pennant
