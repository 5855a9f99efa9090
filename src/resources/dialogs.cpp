#include "resources/dialogs.h"

namespace pennant {

const std::vector<const DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const DialogTemplate*> all = {
        &kProductInformationDialog, &kTimeDateOptionsDialog, &kParameterPromptDialog, &kBackgroundBitmapDialog,
        &kStartupListDialog,        &kItemSchedulerDialog,   &kDayScheduleDialog,     &kReminderPopupDialog,
        &kReminderEditorDialog,     &kScheduledTasksDialog,  &kLaunchItemDialog,
    };
    return all;
}

}  // namespace pennant
