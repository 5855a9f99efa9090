// Every dialog template of the program, one per file (dialog_<id>_<name>.cpp).
#pragma once

#include <vector>

#include "resources/dialog_templates.h"

namespace pennant {

// Add a dialog: define its DialogTemplate in a file of its own, declare it
// here and list it in dialogs.cpp.
const std::vector<const DialogTemplate*>& AllDialogTemplates();

extern const DialogTemplate kProductInformationDialog;  // 2
extern const DialogTemplate kTimeDateOptionsDialog;  // 4

extern const DialogTemplate kParameterPromptDialog;  // 11
extern const DialogTemplate kStartupListDialog;  // 13
extern const DialogTemplate kReminderPopupDialog;  // 16

}  // namespace pennant
