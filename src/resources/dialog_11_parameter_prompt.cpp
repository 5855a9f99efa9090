// Dialog 11, the parameter prompt: one line of text, a 30-character entry
// field and OK. Its title is set when it opens.
#include "resources/dialogs.h"

namespace pennant {

const DialogTemplate kParameterPromptDialog = {
    11,
    "",
    320,
    120,
    {
        Control(ControlKind::Static, 101, "", 12, 12, 296, 20),
        EntryField(102, 12, 40, 296, 24, 30),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 120, 80, 80, 28),
    },
};

}  // namespace pennant
