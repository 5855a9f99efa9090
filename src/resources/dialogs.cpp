/*
 * Gathers the address of each dialog template in one list, which the lookup by id searches from
 * front to back.
 */
#include "resources/dialogs.h"

namespace pennant {

const std::vector<const DialogTemplate*>& AllDialogTemplates() {
    // Built on the first call; it holds pointers, so the templates themselves are not copied.
    static const std::vector<const DialogTemplate*> all = {
        &kProductInformationDialog, &kTimeDateOptionsDialog, &kEditMenusDialog,      &kAddMenuDialog,
        &kEditItemsDialog,          &kEditItemDataDialog,    &kAddItemDialog,        &kParameterPromptDialog,
        &kBackgroundBitmapDialog,   &kStartupListDialog,     &kItemSchedulerDialog,  &kDayScheduleDialog,
        &kReminderPopupDialog,      &kReminderEditorDialog,  &kScheduledTasksDialog, &kLaunchItemDialog,
        &kPopupOptionsDialog,       &kMenuColorsDialog,
    };
    return all;
}

}  // namespace pennant
