#include "state/fixed_string.h"

#include <gtest/gtest.h>

#include "state/settings.h"

namespace pennant {
namespace {

TEST(FixedString, CutsAtTheWidthWithoutSplittingACharacter) {
    FixedString<6> s;
    s = "abcdefgh";
    EXPECT_EQ(s.view(), "abcde");
    s = "abcd\xC3\xA9";  // 'é' would need bytes 5 and 6
    EXPECT_EQ(s.view(), "abcd");
    s = "ab\xE2\x94\x80";  // a three-byte character fits exactly
    EXPECT_EQ(s.view(), "ab\xE2\x94\x80");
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
