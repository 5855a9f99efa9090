// Dialog 13, Startup List: the available items beside the startup list,
// the buttons that move items between and within them, and the launch box.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The middle column of buttons.
ControlTemplate Button(USHORT id, std::string_view text, int y) {
    return Control(ControlKind::PushButton, id, text, 214, y, 100, 28);
}

}  // namespace

const DialogTemplate kStartupListDialog = {
    13,
    "Startup List...",
    528,
    346,
    {
        Control(ControlKind::Static, 110, "Available Items:", 12, 10, 190, 20),
        Control(ControlKind::ListBox, 200, "", 12, 32, 190, 224),
        Control(ControlKind::Static, 109, "Current Startup List:", 326, 10, 190, 20),
        Control(ControlKind::ListBox, 202, "", 326, 32, 190, 224),
        Button(211, "~Add>>", 40),
        Button(209, "<<~Remove", 76),
        Button(208, "~Clear All", 112),
        Button(204, "Move ~Up", 168),
        Button(205, "Move ~Down", 204),
        Control(ControlKind::CheckBox, 203, "~Launch Startup List Item(s)...", 12, 268, 400, 24),
        Control(ControlKind::DefaultPushButton, 1, "~Done", 224, 306, 80, 28),
    },
};

}  // namespace pennant
