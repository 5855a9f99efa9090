// Dialog 8, Edit Item Data: everything one menu item holds, the file finder,
// the settings button and the place to drop a file.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The session types in two columns, one group.
ControlTemplate SessionType(USHORT id, std::string_view text, int column, int row) {
    // Rows are 26 pixels apart and columns 160. Column 1, row 3 gives x 184, y 170, so the last
    // button ends at 192, inside the group box that runs from 68 to 204.
    ControlTemplate button = Control(ControlKind::RadioButton, id, text, 24 + 160 * column, 92 + 26 * row, 150, 22);
    // One shared group makes the types exclude each other across both columns.
    button.group = 1;
    return button;
}

// These use the same first row and row pitch as the session types, so the two boxes line up. The
// group stays 0 because each option is switched on its own.
ControlTemplate StartOption(USHORT id, std::string_view text, int row) {
    return Control(ControlKind::CheckBox, id, text, 368, 92 + 26 * row, 200, 22);
}

// The right edge is at 484, 8 pixels before the drop frame at 492, and right alignment keeps the
// text against it. The hints at y 14 and 36 together cover the rectangle of static 111.
ControlTemplate DropHint(USHORT id, std::string_view text, int y) {
    ControlTemplate hint = Control(ControlKind::Static, id, text, 356, y, 128, 20);
    hint.rightAligned = true;
    return hint;
}

DialogTemplate Make() {
    DialogTemplate dialog{
        8,
        "Edit Item Data...",
        580,
        404,
        {
            Control(ControlKind::Static, 102, "I~tem Name: (Enter changes, if necessary):", 12, 10, 330, 20),
            EntryField(300, 12, 32, 330, 24, 23),
            Control(ControlKind::Frame, 104, "", 492, 8, 76, 52),
            DropHint(103, "Drop a WPS   ", 14),
            DropHint(110, "object here ->", 36),
            Control(ControlKind::Static, 111, "", 356, 14, 128, 42),
            Control(ControlKind::GroupBox, 109, "Item Session Type", 12, 68, 330, 136),
            SessionType(350, "DOS F~S", 0, 0),
            SessionType(351, "DOS W~in", 1, 0),
            SessionType(283, "WINOS~2 FS", 0, 1),
            SessionType(284, "WI~NOS2 Win", 1, 1),
            SessionType(352, "OS/2 ~FS", 0, 2),
            SessionType(354, "OS/2 ~Win", 1, 2),
            SessionType(355, "~PM App", 0, 3),
            SessionType(359, "WPS Ob~ject", 1, 3),
            Control(ControlKind::GroupBox, 115, "Item Startup Options", 356, 68, 212, 136),
            StartOption(356, "Minimi~zed", 0),
            StartOption(358, "Ma~ximized", 1),
            StartOption(360, "~Use WPS Program Settings", 2),
            Control(ControlKind::Static, 108, "P~gm Path:", 12, 222, 90, 20),
            EntryField(301, 104, 220, 464, 24, 260),
            Control(ControlKind::Static, 119, "~Arguments:", 12, 254, 90, 20),
            EntryField(302, 104, 252, 240, 24, 31),
            Control(ControlKind::Static, 118, "~Directory:", 12, 286, 90, 20),
            EntryField(303, 104, 284, 464, 24, 260),
            Control(ControlKind::PushButton, 401, "~Find File", 12, 324, 104, 28),
            Control(ControlKind::PushButton, 361, "Settin~gs", 124, 324, 104, 28),
            Control(ControlKind::PushButton, 402, "~Reset", 236, 324, 104, 28),
            Control(ControlKind::DefaultPushButton, 1, "~OK", 382, 364, 88, 30),
            Control(ControlKind::PushButton, 2, "~Cancel", 480, 364, 88, 30),
        },
    };
    // Set after the braces because the list stops at the controls. Without it the default of false
    // stands and dropped files do not reach the dialog's procedure.
    dialog.acceptsDrops = true;
    return dialog;
}

}  // namespace

// The extern declaration in dialogs.h must be visible here, since a const object would otherwise
// be local to this file.
const DialogTemplate kEditItemDataDialog = Make();

}  // namespace pennant
