// Presentation font strings: "<points>.<face>[ Bold][ Italic]", such as
// "10.Helv" or "17.Tms Rmn Bold Italic". The classic face names are mapped
// to the nearest font family of the desktop.
#pragma once

#include <QFont>
#include <string>

namespace pm::qt {

// The largest menu font shown: 72 points is the top of the usual font size
// lists and already gives a bar about a tenth of a 1080-line screen high.
// Sizes in the thousands made the bar paint for seconds in gigabytes.
inline constexpr int kLargestMenuPointSize = 72;

// `base` supplies what the string leaves out (an empty string gives `base`).
// A size above kLargestMenuPointSize is shown at that size.
QFont FontFromString(const std::string& value, const QFont& base);
// The string of a font chosen here, its size within kLargestMenuPointSize.
std::string FontToString(const QFont& font);

}  // namespace pm::qt
