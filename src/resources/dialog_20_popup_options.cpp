// Dialog 20, Pop-Up Menu Options: the mouse action that raises the pop-up
// menu, whether it is raised, and whether the bar itself is hidden.
#include "resources/dialogs.h"

namespace pennant {

namespace {

ControlTemplate Trigger(USHORT id, std::string_view text, int y) {
    ControlTemplate button = Control(ControlKind::RadioButton, id, text, 26, y, 330, 22);
    button.group = 1;
    return button;
}

}  // namespace

const DialogTemplate kPopupOptionsDialog = {
    20,
    "Pop-Up Menu Options...",
    380,
    276,
    {
        Control(ControlKind::GroupBox, 101, " PopUp Menu Mouse Setting ", 12, 10, 356, 84),
        Trigger(201, "Mouse buttons 1 and 2 together", 36),
        Trigger(202, "Mouse button 3", 62),
        Control(ControlKind::GroupBox, 102, "NOTICE", 12, 102, 356, 70),
        Control(ControlKind::Static, 103, "Mouse Button 3 is usable ONLY when", 26, 124, 330, 20),
        Control(ControlKind::Static, 104, "Pennant isn't used as a shell replacement", 26, 146, 330, 20),
        Control(ControlKind::CheckBox, 205, "Enable Pop-Up Menu", 26, 180, 330, 22),
        Control(ControlKind::CheckBox, 206, "Hide Primary Pennant Menu", 26, 206, 330, 22),
        Control(ControlKind::DefaultPushButton, 1, "OK", 150, 238, 80, 30),
    },
};

}  // namespace pennant
