// Names the bar writes into a field of its own: a name longer than the field
// is cut after its last whole word that fits and ends in "…", so that the
// cut shows and no word is left half.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pennant {

// `fits` says whether a text fits the field whole. A name of one word too
// long for the field is cut between two letters, never inside a letter.
std::string FittedName(const std::string& name, const std::function<bool(std::string_view)>& fits);

// Whether `text` fits a stored field of type `Field` whole.
template <typename Field>
bool FitsField(std::string_view text) {
    Field field;
    field = text;
    return field.view() == text;
}

}  // namespace pennant
