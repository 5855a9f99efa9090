// The argument template's markers: one prompt each, in order, and the
// expanded arguments the start gets.
#include "launch/argument_expansion.h"
#include "launch/launch_item.h"
#include "launch_fixture.h"
#include "state/fixed_string.h"

namespace pennant {
namespace {

using test::LaunchFixture;
using test::PromptAnswer;

// One template with the scripted answers, the marker names that must be asked for, in order, and
// the text that must result.
struct ExpansionCase {
    const char* what;
    std::string argumentTemplate;
    std::vector<std::string> answers;
    std::vector<std::string> markersAsked;
    std::string expanded;
};
void PrintTo(const ExpansionCase& c, std::ostream* out) { *out << c.what; }

class ExpansionTest : public testing::TestWithParam<ExpansionCase> {};

TEST_P(ExpansionTest, AsksEachMarkerInOrder) {
    const ExpansionCase& c = GetParam();
    std::vector<std::string> asked;
    std::size_t next = 0;
    // The callback stands in for the prompt: it notes the marker's name and hands out the next
    // scripted answer, or an empty one when the answers run out. Recording the names shows that a
    // marker is asked for even when its answer no longer fits.
    const std::string expanded = ExpandArguments(c.argumentTemplate, [&](std::string_view marker) {
        asked.emplace_back(marker);
        return next < c.answers.size() ? c.answers[next++] : std::string();
    });
    EXPECT_EQ(asked, c.markersAsked);
    EXPECT_EQ(expanded, c.expanded);
    // Counted in characters, not bytes, so this holds for the Cyrillic case as well.
    EXPECT_LE(Utf8CharacterCount(expanded), EXPANDED_ARGUMENTS_LIMIT);
}

// 29 characters is the longest answer a prompt passes on, as AnswerKeepsTwentyNineCharacters
// checks.
const std::string k29(29, 'a');
// The same length in a letter that takes two bytes in UTF-8: 29 characters, 58 bytes.
const std::string kCyrillic29 = [] {
    std::string letters;
    for (int i = 0; i < 29; ++i) letters += "\u0436";
    return letters;
}();

// Two full answers take 58 of the 63 characters, which leaves room for 5. In nothing_after_the_cut
// the second answer has 35 characters, so 29 + 35 = 64 loses one "b" and all of " tail". In
// cut_counts_characters "aaaa" and the accented letter fill the last 5 places and the "z" is
// dropped, although the result is 64 bytes long. In cyrillic_answers 29 + 1 + 29 = 59 characters
// fit uncut, although they take 117 bytes.
INSTANTIATE_TEST_SUITE_P(
    Templates, ExpansionTest,
    testing::Values(
        ExpansionCase{"no_marker", "-v --all", {}, {}, "-v --all"},
        ExpansionCase{"one_marker", "[File name]", {"a.txt"}, {"File name"}, "a.txt"},
        ExpansionCase{
            "text_around_two", "-f [File] -n [Count] end", {"a.txt", "3"}, {"File", "Count"}, "-f a.txt -n 3 end"},
        ExpansionCase{"unclosed", "-x [Rest of it", {"R"}, {"Rest of it"}, "-x R"},
        ExpansionCase{"empty_marker", "a[]b", {"1"}, {""}, "a1b"},
        ExpansionCase{"bracket_in_answer_is_text", "[A]", {"[B]"}, {"A"}, "[B]"},
        // 29 + 29 + 29 does not fit in 63; the third marker is still asked.
        ExpansionCase{"cut_at_63", "[A][B][C]", {k29, k29, k29}, {"A", "B", "C"}, std::string(63, 'a')},
        ExpansionCase{"nothing_after_the_cut", "[A][B] tail", {k29, k29 + "bbbbbb"}, {"A", "B"}, k29 + k29 + "bbbbb"},
        // The limit counts characters: a two-byte letter is one of them.
        ExpansionCase{"cut_counts_characters",
                      "[A][B][C]",
                      {k29, k29, "aaaa\xC3\xA9z"},
                      {"A", "B", "C"},
                      k29 + k29 + "aaaa\xC3\xA9"},
        ExpansionCase{
            "cyrillic_answers", "[A] [B]", {kCyrillic29, kCyrillic29}, {"A", "B"}, kCyrillic29 + " " + kCyrillic29}),
    [](const testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.what); });

// Every tilde goes, wherever it stands and also when doubled; blanks stay.
TEST(SessionTitle, LeavesOutEveryTilde) {
    EXPECT_EQ(SessionTitle("~My ~~App~"), "My App");
    EXPECT_EQ(SessionTitle(""), "");
}

// Follows two markers through a whole launch: the scripted answers are used up in the order of the
// prompts and end up in the arguments of the one start.
TEST_F(LaunchFixture, EachMarkerGetsItsOwnPromptOwnedByTheBar) {
    prompts.answers = {PromptAnswer{"a.txt"}, PromptAnswer{"3"}};
    const auto at = addItem(0, "~Edit", "/usr/bin/edit", "", "-f [File] -n [Count]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);

    // Fatal on a mismatch, because the checks below index into the list.
    ASSERT_EQ(prompts.seen.size(), 2u);
    for (const test::PromptSeen& prompt : prompts.seen) {
        EXPECT_EQ(prompt.dialogId, 11u);
        EXPECT_EQ(prompt.owner, state.bar.windows.frame);
        EXPECT_EQ(prompt.title, "~Edit parameter...");  // the stored name, tilde kept
        // One more than the 29 characters an answer keeps.
        EXPECT_EQ(prompt.entryLimit, 30);
        EXPECT_TRUE(prompt.entryEmptyAtStart);
    }
    EXPECT_EQ(prompts.seen[0].text, "Please enter 'File'");
    EXPECT_EQ(prompts.seen[1].text, "Please enter 'Count'");
    EXPECT_EQ(onlyStart().PgmInputs, "-f a.txt -n 3");
}

// A marker without a name still gets its prompt, with nothing between the apostrophes.
TEST_F(LaunchFixture, EmptyMarkerEndsThePromptInTwoApostrophes) {
    const auto at = addItem(0, "Tool", "/usr/bin/app", "", "[]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(prompts.seen.size(), 1u);
    EXPECT_EQ(prompts.seen[0].text, "Please enter ''");
}

// Cancel does not call off the launch: the session still starts, and the typed text fills the
// marker as it would after OK.
TEST_F(LaunchFixture, CancellingThePromptStillUsesWhatWasTyped) {
    prompts.answers = {PromptAnswer{"typed", DID_CANCEL}};
    const auto at = addItem(0, "Tool", "/usr/bin/app", "", "--name=[Name]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(onlyStart().PgmInputs, "--name=typed");
}

// Thirty characters are within the entry's limit, yet the last one does not reach the arguments.
TEST_F(LaunchFixture, AnswerKeepsTwentyNineCharacters) {
    prompts.answers = {PromptAnswer{std::string(30, 'x')}};
    const auto at = addItem(0, "Tool", "/usr/bin/app", "", "[A]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(onlyStart().PgmInputs, std::string(29, 'x'));
}

// The prompt comes before the roads part, so an object item asks as well, even though it opens an
// object and not a program.
TEST_F(LaunchFixture, ObjectItemAsksForItsMarkersToo) {
    objects.known["/tmp"] = 1;
    const auto at = addItem(0, "Temp", "/tmp", "", "[Unused]", ITEM_WPS_SETTINGS);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(prompts.seen.size(), 1u);
    EXPECT_EQ(prompts.seen[0].text, "Please enter 'Unused'");
}

// The limit applies to the item's own arguments, not to the whole command line: the 16 characters
// of "/c /usr/bin/app " come on top of the 63, which makes 79 in PgmInputs.
TEST_F(LaunchFixture, ExpandedArgumentsReachEveryRoadCutAt63) {
    prompts.answers = {PromptAnswer{k29}, PromptAnswer{k29}, PromptAnswer{k29}};
    const auto at = addItem(0, "Tool", "/usr/bin/app", "", "[A][B][C]", ITEM_OS2 | ITEM_WINDOWED);
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    EXPECT_EQ(onlyStart().PgmInputs, "/c /usr/bin/app " + std::string(63, 'a'));
}

}  // namespace
}  // namespace pennant
