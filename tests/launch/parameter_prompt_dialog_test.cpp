// The parameter prompt (dialog 11), real and offscreen, typed into as a
// person would.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "launch/launch_item.h"
#include "launch/parameter_prompt.h"
#include "qt_dialog_fixture.h"

namespace pennant {
namespace {

using test::Dialog;
using test::QtDialogFixture;

TEST_F(QtDialogFixture, PromptsComeInOrderAndTheirAnswersFillTheTemplate) {
    std::vector<std::string> titles, texts;
    // Queues a handler that fills in one prompt. `typed` and `byEsc` are captured by value because
    // the handler runs after this lambda has returned; the two lists are captured by reference and
    // outlive it.
    auto answer = [&](std::string typed, bool byEsc) {
        driver.onNextDialog([&, typed, byEsc](Dialog& d) {
            titles.push_back(d.title());
            texts.push_back(d.text(ID_PROMPT_TEXT));
            EXPECT_EQ(d.text(ID_PROMPT_ENTRY), "");
            d.type(ID_PROMPT_ENTRY, typed);
            if (byEsc) {
                d.pressEsc();  // still takes what was typed
            } else {
                d.press(DID_OK);
            }
        });
    };
    answer("notes.txt", false);
    answer("3", true);
    // This fixture's addItem takes the argument template in fourth place, where LaunchFixture's
    // takes the directory. The handlers are queued beforehand because both prompts open and close
    // within LaunchItem.
    const auto at = addItem(0, "~Edit", "/usr/bin/edit", "-f [File] -n [Count]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);

    // Nothing left over means that both prompts really appeared.
    EXPECT_EQ(driver.pending(), 0u);
    EXPECT_EQ(titles, (std::vector<std::string>{"~Edit parameter...", "~Edit parameter..."}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Please enter 'File'", "Please enter 'Count'"}));
    ASSERT_EQ(sessions.started.size(), 1u);
    EXPECT_EQ(sessions.started[0].PgmInputs, "-f notes.txt -n 3");
}

// Two limits in turn: of 35 typed characters the entry accepts 30, and of those the answer passes
// on 29.
TEST_F(QtDialogFixture, EntryTakesThirtyCharactersAndTheAnswerKeepsTwentyNine) {
    driver.onNextDialog([](Dialog& d) {
        d.type(ID_PROMPT_ENTRY, std::string(35, 'x'));
        EXPECT_EQ(d.text(ID_PROMPT_ENTRY), std::string(30, 'x'));
        d.pressEnter();
    });
    const auto at = addItem(0, "Tool", "/usr/bin/app", "[Long]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(sessions.started.size(), 1u);
    EXPECT_EQ(sessions.started[0].PgmInputs, std::string(29, 'x'));
}

// A paste can bring line breaks into the one-line entry; an answer must not
// carry them into STARTPRG.CMD as lines of their own.
TEST_F(QtDialogFixture, PastedLineBreaksBecomeBlanks) {
    driver.onNextDialog([](Dialog& d) {
        // The real line edit is needed here, so that the text arrives through the clipboard and
        // not as typed characters.
        auto* entry = qobject_cast<QLineEdit*>(d.control(ID_PROMPT_ENTRY));
        ASSERT_NE(entry, nullptr);
        QApplication::clipboard()->setText(QStringLiteral("a\nstart /K b\r\nc"));
        entry->paste();
        d.press(DID_OK);
    });
    const auto at = addItem(0, "Tool", "/usr/bin/app", "[Text]");
    LaunchItem(state.settings, state.launch, state.bar.windows.frame, at.menuIndex, at.itemIndex);
    ASSERT_EQ(sessions.started.size(), 1u);
    // Each line break character becomes one blank: "\n" leaves one after "a", and "\r\n" leaves
    // two before "c". The text stays on one line, so "start /K b" remains part of the argument.
    EXPECT_EQ(sessions.started[0].PgmInputs, "a start /K b  c");
}

}  // namespace
}  // namespace pennant
