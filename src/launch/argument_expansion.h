// The expansion of an item's argument template: text between "[" and "]"
// is asked for, one prompt per marker, in order.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pennant {

// The expanded arguments hold at most this many characters; the rest is cut.
inline constexpr std::size_t EXPANDED_ARGUMENTS_LIMIT = 63;

using ParameterAsker = std::function<std::string(std::string_view marker)>;

// Copies the template, replacing each marker by `ask`'s answer. A "[" with
// no "]" makes the rest of the template its marker. Every marker is asked
// for, even once the result is full.
std::string ExpandArguments(std::string_view argumentTemplate, const ParameterAsker& ask);

// The item's name with every "~" left out.
std::string SessionTitle(std::string_view itemName);

}  // namespace pennant
