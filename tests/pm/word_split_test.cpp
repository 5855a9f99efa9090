// The word splitter that stands between a launch's command line and the
// program's arguments.
#include "pm/word_split.h"

#include <gtest/gtest.h>

namespace pm {
namespace {

struct SplitCase {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    std::string text;
    std::vector<std::string> words;
};
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class SplitWordsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitWordsTest, Splits) { EXPECT_EQ(SplitWords(GetParam().text), GetParam().words); }

// Only a blank outside quotes ends a word; a closing quote does not. So a'b c'"d"e is one word, ab
// cde, while a pair of quotes with nothing inside still counts as a word.
INSTANTIATE_TEST_SUITE_P(
    Rules, SplitWordsTest,
    testing::Values(
        SplitCase{"blanks", "  a\tb \n c  ", {"a", "b", "c"}}, SplitCase{"empty", "   ", {}},
        SplitCase{"single_quotes_keep_all", "'a \"b\" \\c $d'", {"a \"b\" \\c $d"}},
        SplitCase{"double_quotes_escape_quote_and_backslash", "\"a \\\"b\\\" \\\\ \\n\"", {"a \"b\" \\ \\n"}},
        SplitCase{"backslash_outside", "a\\ b \\'c", {"a b", "'c"}},
        SplitCase{"trailing_backslash_kept", "a\\", {"a\\"}}, SplitCase{"pieces_touch", "a'b c'\"d\"e", {"ab cde"}},
        SplitCase{"empty_quotes_are_words", "'' \"\" x", {"", "", "x"}},
        SplitCase{"open_quote_runs_to_end", "a 'b c", {"a", "b c"}},
        SplitCase{"shell_syntax_is_ordinary", "$(rm -rf x);y|z&&w>f *", {"$(rm", "-rf", "x);y|z&&w>f", "*"}},
        SplitCase{"variables_stay", "$HOME ${PATH} `id`", {"$HOME", "${PATH}", "`id`"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.what); });

TEST(QuoteWord, GivesTheWordBackThroughTheSplitter) {
    for (const std::string word : {"plain", "two words", "it's", "back\\slash", "\"q\"", "", "a'b'c d"}) {
        // The empty word is the case that needs care: SplitWords gives no words for blank text, so
        // QuoteWord has to return something quoted for it.
        EXPECT_EQ(SplitWords(QuoteWord(word)), std::vector<std::string>{word}) << word;
    }
    // The round trip would also pass with needless quotes; this checks that a plain path gets
    // none.
    EXPECT_EQ(QuoteWord("/usr/bin/app"), "/usr/bin/app");
}

}  // namespace
}  // namespace pm
