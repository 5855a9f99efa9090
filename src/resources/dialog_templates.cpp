#include "resources/dialog_templates.h"

#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate* FindDialogTemplate(ULONG id) {
    // Each dialog's template lives in a file of its own; this table finds it.
    for (const DialogTemplate* dialog : AllDialogTemplates()) {
        if (dialog->id == id) return dialog;
    }
    return nullptr;
}

}  // namespace pennant
