// Presentation font strings: "<points>.<face>[ Bold][ Italic]", such as
// "10.Helv" or "17.Tms Rmn Bold Italic". The classic face names are mapped
// to the nearest font family of the desktop.
#pragma once

#include <QFont>
#include <string>

namespace pm::qt {

// `base` supplies what the string leaves out (an empty string gives `base`).
QFont FontFromString(const std::string& value, const QFont& base);
std::string FontToString(const QFont& font);

}  // namespace pm::qt
