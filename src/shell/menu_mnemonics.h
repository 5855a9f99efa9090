// Mnemonics for menus the bar makes itself: a "~" before a letter that no
// other entry of the same menu (or of the menu bar) uses, so that a letter
// key chooses it.
#pragma once

#include <set>
#include <string>

namespace pennant {

// The letters taken, folded to one case.
using MnemonicLetters = std::set<char32_t>;

// The text with a "~" before the first letter not yet taken, trying the
// first letters of its words before the others; the text as it is when
// every letter is taken. The letter chosen joins `taken`.
std::string WithMnemonic(const std::string& text, MnemonicLetters& taken);

// The letter a "~" of a menu text marks, folded; 0 for none.
char32_t MnemonicOf(const std::string& text);

}  // namespace pennant
