// Dialog 12, Background Bitmap: the switch, the image style with its tile
// count, and the picture's file.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The id also picks the row, 28 apart from y 70: 102 sits at 70, 103 at 98 and 104 at 126. Id 105
// is taken by a tiling label, so a fourth style cannot simply use the next id.
ControlTemplate StyleButton(USHORT id, std::string_view text) {
    ControlTemplate button = Control(ControlKind::RadioButton, id, text, 26, 70 + 28 * (id - 102), 160, 24);
    button.group = 1;
    return button;
}

// The tiling controls wait for "Tiled".
ControlTemplate Disabled(ControlTemplate control) {
    // Changes its own copy and returns it, so the call can wrap a Control() right inside the
    // table.
    control.disabled = true;
    return control;
}

}  // namespace

// The controls wrapped in Disabled, two labels and the two step buttons, start out greyed
// together. The OK button is centred, 158 + 104 + 158 = 420, and ends at 354 + 28 = 382, 10 above
// the bottom edge.
const DialogTemplate kBackgroundBitmapDialog = {
    12,
    "Pennant - Background Bitmap...",
    420,
    392,
    {
        Control(ControlKind::CheckBox, 101, "~Display Background Bitmap", 16, 12, 300, 24),
        Control(ControlKind::GroupBox, 0, "Image Style", 12, 44, 190, 138),
        StyleButton(102, "~Normal"),
        StyleButton(103, "~Scaled"),
        StyleButton(104, "~Tiled"),
        Disabled(Control(ControlKind::Static, 106, "Tiling as:", 222, 66, 180, 20)),
        Disabled(Control(ControlKind::Static, 105, "", 222, 92, 180, 22)),
        Disabled(Control(ControlKind::PushButton, 110, "~-", 222, 124, 48, 28)),
        Disabled(Control(ControlKind::PushButton, 111, "~+", 278, 124, 48, 28)),
        Control(ControlKind::Static, 98, "Current image:", 16, 188, 200, 20),
        EntryField(130, 16, 210, 388, 24, 259),
        Control(ControlKind::PushButton, 140, "~Find File", 16, 244, 120, 28),
        Control(ControlKind::Static, 107, "(This option is useful ONLY when", 16, 284, 388, 20),
        Control(ControlKind::Static, 108, "Pennant is used as a replacement", 16, 304, 388, 20),
        Control(ControlKind::Static, 109, "shell for the OS/2 WPS shell)", 16, 324, 388, 20),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 158, 354, 104, 28),
    },
};

}  // namespace pennant
