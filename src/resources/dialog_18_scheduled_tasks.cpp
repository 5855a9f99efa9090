// Dialog 18, Scheduled Tasks: every reminder of the table with its date.
// The title counts them at run time.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kScheduledTasksDialog = {
    18,
    "Scheduled Tasks",
    600,
    318,
    {
        Control(ControlKind::ListBox, 100, "", 12, 12, 576, 254),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 260, 278, 80, 28),
    },
};

}  // namespace pennant
