// The text of a dialog control, whatever widget shows it. Texts are the
// program's: UTF-8 with "~" marking a mnemonic where the widget has one.
#pragma once

#include <QWidget>
#include <string>

namespace pm::qt {

void SetControlText(QWidget* control, const std::string& text);
std::string ControlText(const QWidget* control);

}  // namespace pm::qt
