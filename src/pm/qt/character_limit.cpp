/*
 * Counts and cuts text by whole characters, so that a surrogate pair is never split. The validator
 * repairs the input in place and answers Acceptable even then, because a refusal would make the
 * line edit drop the whole edit.
 */
#include "pm/qt/character_limit.h"

#include <algorithm>

namespace pm::qt {
namespace {

bool StartsPair(QStringView text, int at) {
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
}

bool EndsPair(QStringView text, int end) {
    return end >= 2 && text[end - 2].isHighSurrogate() && text[end - 1].isLowSurrogate();
}

}  // namespace

int CharacterCount(QStringView text) {
    int count = 0;
    for (int at = 0; at < text.size(); ++count) at += StartsPair(text, at) ? 2 : 1;
    return count;
}

int CharacterPrefixLength(QStringView text, int characters) {
    int at = 0;
    for (int taken = 0; taken < characters && at < text.size(); ++taken) at += StartsPair(text, at) ? 2 : 1;
    return at;
}

QValidator::State CharacterLimit::validate(QString& input, int& position) const {
    int excess = CharacterCount(input) - characters_;
    if (excess <= 0) return Acceptable;
    // Leave out the characters before the cursor, the ones just inserted.
    int end = std::clamp(position, 0, int(input.size()));
    int start = end;
    // With a limit of 4, "abXYcd" and the cursor at 4, the excess is 2: start moves back to 2,
    // "XY" goes and "abcd" stays. Reaching the start of the text first leaves some excess over.
    for (; excess > 0 && start > 0; --excess) start -= EndsPair(input, start) ? 2 : 1;
    input.remove(start, end - start);
    position = start;
    // More than the limit before the cursor already: keep the first characters.
    if (excess > 0) input.truncate(CharacterPrefixLength(input, characters_));
    position = std::min(position, int(input.size()));
    return Acceptable;
}

// A character takes at most two units; 32767 is QLineEdit's own default maximum.
int CharacterLimit::Utf16Room(int characters) { return std::min(characters * 2, 32767); }

}  // namespace pm::qt
