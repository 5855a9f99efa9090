// The bar's own way to set its menu's font and colours, in place of the
// desktop palettes the program was made for: a font chooser and a list of
// the colour slots, each changed with a colour chooser.
#pragma once

#include <QFont>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pm/types.h"

class QWidget;

namespace pm::qt {

// The chosen font as a presentation font string, or nothing when cancelled.
std::optional<std::string> ChooseFontString(QWidget* parent, const QFont& current);

struct ColorSlotAccess {
    std::vector<ULONG> ids;
    std::function<std::optional<std::string>(ULONG)> query;
    std::function<void(ULONG, const std::string&)> set;
    std::function<void(ULONG)> reset;
};

// Runs the colour list until it is closed; changes apply at once.
void RunColorChooser(QWidget* parent, const ColorSlotAccess& access);

}  // namespace pm::qt
