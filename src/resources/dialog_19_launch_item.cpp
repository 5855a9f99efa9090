// Dialog 19, Launch an Item: the user menus with their items, and whether
// the reminder launches the chosen one.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kLaunchItemDialog = {
    19,
    "Task Scheduler:  Launch an Item",
    400,
    380,
    {
        Control(ControlKind::CheckBox, 802, "~Launch the specified application", 12, 10, 376, 24),
        Control(ControlKind::Static, 103, "when reminder comes due", 34, 34, 354, 20),
        Control(ControlKind::ListBox, 102, "", 12, 60, 376, 262),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 160, 334, 80, 28),
    },
};

}  // namespace pennant
