// The urgency hint of one of the program's windows, kept while it is wanted:
// the desktop clears it when the window is activated, so it is set again
// whenever the window loses the activation.
#pragma once

class QWidget;

namespace pm::qt {

void AskForAttention(QWidget* window, bool ask);

}  // namespace pm::qt
