// Splitting a command line into words with the quoting rules of a POSIX
// shell, and nothing else of a shell: the words go to the program as its
// arguments, so no text typed into a launch can run another command.
//
//  - blanks, tabs and line ends separate words;
//  - '...' keeps everything up to the next ' as it is;
//  - "..." keeps everything up to the next unescaped ", where a backslash
//    before " or before another backslash stands for that character, and
//    any other backslash is kept;
//  - outside quotes a backslash makes the next character ordinary (a
//    backslash at the very end is kept);
//  - quoted and unquoted pieces that touch form one word, and "" or '' is
//    an empty word;
//  - a quote left open runs to the end of the text;
//  - $, `, *, ?, ;, |, &, <, > and the rest are ordinary characters: no
//    variables, no globbing, no command separators, no redirection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pm {

std::vector<std::string> SplitWords(std::string_view text);

// The same with more characters that a backslash escapes inside "...":
// desktop entries' Exec lines also escape $ and ` there.
std::vector<std::string> SplitWords(std::string_view text, std::string_view escapedInDoubleQuotes);

// The word written so that SplitWords gives it back unchanged: as it is when
// it holds nothing special, in single quotes otherwise.
std::string QuoteWord(std::string_view word);

}  // namespace pm
