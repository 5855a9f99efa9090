// Dialog 7, Edit Items: a menu's name and its entries, with the buttons that
// add, edit, remove and move them and insert separators.
#include "resources/dialogs.h"

namespace pennant {

namespace {

ControlTemplate Button(USHORT id, std::string_view text, int y) {
    return Control(ControlKind::PushButton, id, text, 268, y, 160, 28);
}

}  // namespace

const DialogTemplate kEditItemsDialog = {
    7,
    "Edit Items...",
    440,
    384,
    {
        Control(ControlKind::Static, 102, "Menu ~Name:  (Enter changes, if necessary)", 12, 10, 416, 20),
        EntryField(200, 12, 32, 244, 24, 19),
        Control(ControlKind::Static, 104, "I~tems Under Menu:", 12, 66, 244, 20),
        Control(ControlKind::ListBox, 210, "", 12, 88, 244, 244),
        Button(375, "~Add Item", 88),
        Button(223, "~Edit Item", 122),
        Button(220, "~Remove Item", 156),
        Button(221, "Move Item ~<", 200),
        Button(222, "Move Item ~>", 234),
        Button(309, "~Insert Separator", 278),
        Control(ControlKind::DefaultPushButton, 1, "~Done", 180, 344, 80, 30),
    },
};

}  // namespace pennant
