// The parameter prompt (dialog 11): asks for one marker of an item's
// arguments. It cannot abandon the launch: any way of closing it keeps what
// was typed.
#pragma once

#include <string>
#include <string_view>

#include "pm/types.h"
#include "state/fixed_string.h"
#include "state/settings.h"

namespace pennant {

inline constexpr ULONG DLG_PARAMETER_PROMPT = 11;
inline constexpr USHORT ID_PROMPT_TEXT = 101;
inline constexpr USHORT ID_PROMPT_ENTRY = 102;
inline constexpr USHORT PROMPT_ENTRY_LIMIT = 30;

struct ParameterPrompt {
    std::string title;       // "<item name> parameter..."
    std::string text;        // "Please enter '<marker>'"
    FixedString<30> answer;  // room for 29 characters
};

// Runs the prompt for `marker` of the item named `itemName` (as stored, "~"
// included) and returns the answer.
std::string AskParameter(HWND owner, std::string_view itemName, std::string_view marker);

MRESULT ParameterPromptDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pennant
