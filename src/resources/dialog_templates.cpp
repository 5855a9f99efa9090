/*
 * Finds a dialog's template by its resource id and supplies the builders that the dialog files
 * fill their control lists with.
 */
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

ControlTemplate Control(ControlKind kind, USHORT id, std::string_view text, int x, int y, int cx, int cy) {
    ControlTemplate control;
    control.kind = kind;
    control.id = id;
    // Only a view is kept, so the characters must outlive the template, as string literals do.
    control.text = text;
    control.x = x;
    control.y = y;
    control.cx = cx;
    control.cy = cy;
    return control;
}

ControlTemplate EntryField(USHORT id, int x, int y, int cx, int cy, USHORT textLimit) {
    ControlTemplate entry = Control(ControlKind::Entry, id, "", x, y, cx, cy);
    entry.textLimit = textLimit;
    return entry;
}

}  // namespace pennant
