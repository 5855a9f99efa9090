#include "resources/dialogs.h"

namespace pennant {

const std::vector<const DialogTemplate*>& AllDialogTemplates() {
    static const std::vector<const DialogTemplate*> all = {
        &kProductInformationDialog,
        &kTimeDateOptionsDialog,
        &kParameterPromptDialog,
        &kStartupListDialog,
        &kReminderPopupDialog,
    };
    return all;
}

}  // namespace pennant
