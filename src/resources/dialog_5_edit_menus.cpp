// Dialog 5, Edit Pennant Menus: the user menus in bar order and the buttons
// that add, edit, remove and move them.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The column of buttons beside the list.
ControlTemplate Button(USHORT id, std::string_view text, int y) {
    return Control(ControlKind::PushButton, id, text, 226, y, 130, 28);
}

}  // namespace

const DialogTemplate kEditMenusDialog = {
    5,
    "Edit Pennant Menus...",
    368,
    300,
    {
        Control(ControlKind::Static, 103, "Current ~Menus:", 12, 10, 200, 20),
        Control(ControlKind::ListBox, 101, "", 12, 32, 200, 210),
        Button(113, "~Add Menu", 32),
        Button(116, "~Edit Menu", 66),
        Button(112, "~Remove Menu", 100),
        Button(110, "Move Menu ~<", 146),
        Button(111, "Move Menu ~>", 180),
        Control(ControlKind::DefaultPushButton, 1, "~Done", 144, 256, 80, 30),
    },
};

}  // namespace pennant
