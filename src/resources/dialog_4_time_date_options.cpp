// Dialog 4, Time/Date Options: the clock mode, the hourly chime and its file.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The mode buttons, one group, one row each.
ControlTemplate ModeButton(USHORT id, std::string_view text) {
    // The id sets the row: 101 sits at y 34 and 107 at 34 + 24 * 6 = 178, ending at 200 inside a
    // group box that ends at 220. Keep the ids consecutive, as a skipped one leaves an empty row;
    // an eighth would end at 224, past the box.
    ControlTemplate button = Control(ControlKind::RadioButton, id, text, 26, 34 + 24 * (id - 101), 390, 22);
    button.group = 1;
    return button;
}

}  // namespace

// Both group boxes carry id 0, so neither can be picked out by id. The lower one ends at 228 + 92
// = 320, 10 above the OK button.
const DialogTemplate kTimeDateOptionsDialog = {
    4,
    "Set Time/Date Options...",
    440,
    370,
    {
        Control(ControlKind::GroupBox, 0, "Please select an option", 10, 10, 420, 210),
        ModeButton(101, "~No time or date displayed"),
        ModeButton(102, "Display ~time only"),
        ModeButton(103, "Display ~date only"),
        ModeButton(104, "Display ~both time and date"),
        ModeButton(105, "International t~ime only"),
        ModeButton(106, "International d~ate only"),
        ModeButton(107, "International ti~me and date"),
        Control(ControlKind::GroupBox, 0, "Play Hourly Chime", 10, 228, 420, 92),
        Control(ControlKind::CheckBox, 601, "Pla~y Chime", 26, 252, 120, 26),
        Control(ControlKind::PushButton, 603, "~Find .WAV File", 160, 252, 130, 28),
        Control(ControlKind::PushButton, 608, "Test ~Chime", 300, 252, 116, 28),
        EntryField(602, 26, 286, 390, 24, 260),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 175, 330, 90, 30),
    },
};

}  // namespace pennant
