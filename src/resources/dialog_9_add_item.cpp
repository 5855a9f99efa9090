// Dialog 9, Add An Item: the new item's name.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kAddItemDialog = {
    9,
    "Add An Item",
    320,
    116,
    {
        Control(ControlKind::Static, 101, "New Item's ~Name:", 12, 12, 296, 20),
        EntryField(300, 12, 36, 296, 24, 23),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 68, 76, 84, 28),
        Control(ControlKind::PushButton, 2, "~Cancel", 168, 76, 84, 28),
    },
};

}  // namespace pennant
