// Dialog 21, Menu Colors: the colours of the bar's menu, each changed with
// the colour chooser or given back to the desktop's default.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kMenuColorsDialog = {
    21,
    "Pennant - Menu Colors",
    380,
    400,
    {
        Control(ControlKind::ListBox, 100, "", 12, 12, 356, 336),
        Control(ControlKind::PushButton, 101, "~Change...", 12, 360, 110, 28),
        Control(ControlKind::PushButton, 102, "~Default", 134, 360, 110, 28),
        Control(ControlKind::DefaultPushButton, 1, "Close", 258, 360, 110, 28),
    },
};

}  // namespace pennant
