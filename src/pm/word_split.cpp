/*
 * Splits text into words in one forward pass and writes a word so that the pass reads it back. The
 * outer loop skips blanks and starts a word; the inner loop adds pieces to it until an unquoted
 * blank, and the quote readers append to that same word and return where to go on. QuoteWord
 * relies on the same IsBlank, so a character that separates words here must also force quoting
 * there.
 */
#include "pm/word_split.h"

namespace pm {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads one double-quoted piece starting after the opening quote; returns
// the position after the closing quote (or the end).
std::size_t ReadDoubleQuoted(std::string_view text, std::size_t pos, std::string& word, std::string_view escaped) {
    while (pos < text.size() && text[pos] != '"') {
        // Steps over the backslash only, so the next line takes the escaped character without the
        // loop testing it: an escaped quote does not end the piece. With the default set, \" gives
        // " while \n keeps both characters.
        if (text[pos] == '\\' && pos + 1 < text.size() && escaped.find(text[pos + 1]) != std::string_view::npos) ++pos;
        word += text[pos++];
    }
    return pos < text.size() ? pos + 1 : pos;
}

std::size_t ReadSingleQuoted(std::string_view text, std::size_t pos, std::string& word) {
    const std::size_t close = text.find('\'', pos);
    if (close == std::string_view::npos) {
        word.append(text.substr(pos));
        return text.size();
    }
    word.append(text.substr(pos, close - pos));
    return close + 1;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view text) { return SplitWords(text, "\"\\"); }

std::vector<std::string> SplitWords(std::string_view text, std::string_view escapedInDoubleQuotes) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (true) {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
        if (pos >= text.size()) break;
        std::string word;
        // Pieces that touch go into one word: a'b c'd gives ab cd. A word of just '' leaves the
        // loop empty and is still pushed.
        while (pos < text.size() && !IsBlank(text[pos])) {
            const char c = text[pos];
            if (c == '\'') {
                pos = ReadSingleQuoted(text, pos + 1, word);
            } else if (c == '"') {
                pos = ReadDoubleQuoted(text, pos + 1, word, escapedInDoubleQuotes);
            } else if (c == '\\' && pos + 1 < text.size()) {
                word += text[pos + 1];
                pos += 2;
            } else {
                word += c;
                ++pos;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string QuoteWord(std::string_view word) {
    // An empty word is not plain: written as nothing it would vanish on splitting, so it becomes
    // ''.
    bool plain = !word.empty();
    for (char c : word) {
        if (IsBlank(c) || c == '\'' || c == '"' || c == '\\') plain = false;
    }
    if (plain) return std::string(word);
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'') {
            // Closes the quotes, adds an escaped quote and opens them again: it's becomes
            // 'it'\''s', which splits back into one word.
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    quoted += '\'';
    return quoted;
}

}  // namespace pm
