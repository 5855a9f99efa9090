// Every dialog template of the program, one per file (dialog_<id>_<name>.cpp).
#pragma once

#include <vector>

#include "resources/dialog_templates.h"

namespace pennant {

// Add a dialog: define its DialogTemplate in a file of its own, declare it
// here and list it in dialogs.cpp.
const std::vector<const DialogTemplate*>& AllDialogTemplates();

extern const DialogTemplate kProductInformationDialog;  // 2
extern const DialogTemplate kTimeDateOptionsDialog;     // 4
extern const DialogTemplate kEditMenusDialog;           // 5
extern const DialogTemplate kAddMenuDialog;             // 6
extern const DialogTemplate kEditItemsDialog;           // 7
extern const DialogTemplate kEditItemDataDialog;        // 8
extern const DialogTemplate kAddItemDialog;             // 9

extern const DialogTemplate kParameterPromptDialog;   // 11
extern const DialogTemplate kBackgroundBitmapDialog;  // 12
extern const DialogTemplate kStartupListDialog;       // 13
extern const DialogTemplate kItemSchedulerDialog;     // 14
extern const DialogTemplate kDayScheduleDialog;       // 15
extern const DialogTemplate kReminderPopupDialog;     // 16
extern const DialogTemplate kReminderEditorDialog;    // 17
extern const DialogTemplate kScheduledTasksDialog;    // 18
extern const DialogTemplate kLaunchItemDialog;        // 19
extern const DialogTemplate kPopupOptionsDialog;      // 20
extern const DialogTemplate kMenuColorsDialog;        // 21

}  // namespace pennant
