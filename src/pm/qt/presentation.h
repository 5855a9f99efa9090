// Presentation parameters on widgets: the font string and the colours
// (4 bytes blue, green, red, 0) turned into a QFont and palette roles. The
// stored values stay exactly as they were set; colour slots that have no
// palette role are only kept.
#pragma once

#include <QColor>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "pm/types.h"

namespace pm::qt {

using PresParams = std::map<ULONG, std::string>;

std::string ColorToBytes(const QColor& color);
// False when the value is too short to be a colour.
bool ColorFromBytes(const std::string& value, QColor& color);

bool HasPaletteRole(ULONG id);

// Sets the widget's font and palette from the defaults and `params`.
void ApplyPresentation(QWidget* widget, const PresParams& params);

}  // namespace pm::qt
