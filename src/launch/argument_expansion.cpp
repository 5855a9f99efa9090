/*
 * Expands an item's argument template in one left-to-right pass, and strips a name down to a
 * session title. ExpandArguments feeds literal text and the answers from `ask` in turn into a
 * CutText, which stops taking text at the first piece that does not fit whole. Answers are not
 * scanned again, so a "[" inside one stays plain text.
 */
#include "launch/argument_expansion.h"

#include "state/fixed_string.h"

namespace pennant {

namespace {

// Appends up to the limit and then nothing more, so that a cut never lets
// later text in behind it.
class CutText {
  public:
    void append(std::string_view piece) {
        if (cut_) return;
        const std::size_t room = EXPANDED_ARGUMENTS_LIMIT - characters_;
        const std::size_t kept = Utf8CharacterPrefixLength(piece, room);
        if (kept < piece.size()) cut_ = true;
        piece = piece.substr(0, kept);
        characters_ += Utf8CharacterCount(piece);
        text_.append(piece);
    }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
    std::size_t characters_ = 0;
    bool cut_ = false;
};

}  // namespace

std::string ExpandArguments(std::string_view argumentTemplate, const ParameterAsker& ask) {
    CutText expanded;
    std::size_t pos = 0;
    while (pos < argumentTemplate.size()) {
        const std::size_t open = argumentTemplate.find('[', pos);
        // With no "[" left, open is npos and substr clamps the oversized length to the end of the
        // template; the marker below relies on the same clamping when "]" is missing.
        expanded.append(argumentTemplate.substr(pos, open - pos));
        if (open == std::string_view::npos) break;
        const std::size_t close = argumentTemplate.find(']', open + 1);
        const std::string_view marker = argumentTemplate.substr(open + 1, close - (open + 1));
        expanded.append(ask(marker));
        // For "a[b]c", open is 1 and close is 3, so the marker is "b" and the scan resumes at 4,
        // on "c".
        pos = close == std::string_view::npos ? argumentTemplate.size() : close + 1;
    }
    return expanded.take();
}

std::string SessionTitle(std::string_view itemName) {
    std::string title;
    for (char c : itemName) {
        if (c != '~') title += c;
    }
    return title;
}

}  // namespace pennant
