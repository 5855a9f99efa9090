// Dialog 16, Reminder pop-up: a due reminder's text and the four answers.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The read-only flag and the colours, white on black, are set after Control() has made the field,
// which is why it is built outside the table.
ControlTemplate ReminderText() {
    ControlTemplate text = Control(ControlKind::MultiLineEntry, 300, "", 12, 12, 376, 148);
    text.readOnly = true;
    text.textColor = 0xFFFFFF;
    text.backgroundColor = 0x000000;
    return text;
}

}  // namespace

// The first three buttons stand 96 apart; the last starts at 302 instead of 300 so that it ends at
// 388, flush with the text field's right edge.
const DialogTemplate kReminderPopupDialog = {
    16,
    "Pennant Reminder...",
    400,
    214,
    {
        ReminderText(),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 12, 174, 86, 28),
        Control(ControlKind::PushButton, 121, "~Snooze", 108, 174, 86, 28),
        Control(ControlKind::PushButton, 202, "~Revise", 204, 174, 86, 28),
        Control(ControlKind::PushButton, 123, "~Erase", 302, 174, 86, 28),
    },
    true,
};

}  // namespace pennant
