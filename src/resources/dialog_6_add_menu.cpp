// Dialog 6, Add A Menu: the new menu's name.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kAddMenuDialog = {
    6,
    "Add A Menu",
    320,
    116,
    {
        Control(ControlKind::Static, 101, "New Menu's ~Name:", 12, 12, 296, 20),
        EntryField(200, 12, 36, 296, 24, 19),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 68, 76, 84, 28),
        Control(ControlKind::PushButton, 2, "~Cancel", 168, 76, 84, 28),
    },
};

}  // namespace pennant
