// Dialog 2, Product Information: the program icon and its version.
#include "pennant_version.h"
#include "resources/dialogs.h"

namespace pennant {

namespace {

// Returns a changed copy, so a font can be given to a control inside the table's braces.
ControlTemplate InFont(ControlTemplate control, std::string_view font) {
    control.font = font;
    return control;
}

}  // namespace

// Icon and version text share a middle line at y 56: 20 + 72 / 2 and 36 + 40 / 2.
const DialogTemplate kProductInformationDialog = {
    2,
    "Product Information...",
    380,
    150,
    {
        Control(ControlKind::Icon, 201, "", 20, 20, 72, 72),
        InFont(Control(ControlKind::Static, 202, kProductVersionText, 104, 36, 260, 40), "17.Tms Rmn Bold Italic"),
        Control(ControlKind::DefaultPushButton, DID_OK, "~OK", 150, 108, 80, 28),
    },
};

}  // namespace pennant
