// Dialog 15, Day Schedule: the selected day's reminders and the buttons
// that add, delete and revise them. The title names the day at run time.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kDayScheduleDialog = {
    15,
    "Schedule",
    480,
    290,
    {
        Control(ControlKind::Static, 105, "Currently Scheduled Events:", 12, 10, 300, 20),
        Control(ControlKind::ListBox, 101, "", 12, 32, 456, 206),
        Control(ControlKind::PushButton, 375, "~Add Item", 12, 250, 106, 28),
        Control(ControlKind::PushButton, 405, "~Delete Item", 126, 250, 106, 28),
        Control(ControlKind::PushButton, 202, "~Revise Item", 240, 250, 106, 28),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 388, 250, 80, 28),
    },
};

}  // namespace pennant
