// Dialog 17, Task Scheduler: one reminder's text, sound file, repeat rule,
// time and date buttons, sound options and the way to a launch item.
#include "resources/dialogs.h"

namespace pennant {

namespace {

// The caller gives the row, here 28 apart from 204 to 344. The last button ends at 368, inside the
// group box, which ends at 378. The shared group number ties the six choices together.
ControlTemplate Radio(USHORT id, std::string_view text, int y) {
    ControlTemplate radio = Control(ControlKind::RadioButton, id, text, 24, y, 176, 24);
    radio.group = 1;
    return radio;
}

ControlTemplate SoundFileEntry() {
    ControlTemplate entry = Control(ControlKind::Entry, 301, "", 12, 142, 416, 26);
    // The limit of 261 is not among the values passed to Control() above, so it is set on the
    // finished template.
    entry.textLimit = 261;
    return entry;
}

// One size for every plus and minus button. The two of a pair start 40 apart, which leaves 6
// between them: the hour's plus covers 240 to 274 and its minus starts at 280.
ControlTemplate Step(USHORT id, std::string_view text, int x, int y) {
    return Control(ControlKind::PushButton, id, text, x, y, 34, 28);
}

}  // namespace

// The ids of the step buttons follow no single rule, so code handling them must name each one. In
// the time box plus is 604 and 602, minus is 603 and 600, and 601 is not used; in the date box
// plus has the odd ids 901, 903 and 905. The columns start at x 240, 340 and 440, and the time box
// fills only the first two.
const DialogTemplate kReminderEditorDialog = {
    17,
    "Task Scheduler...",
    560,
    434,
    {
        Control(ControlKind::Static, 102, "Reminder Text", 12, 10, 260, 20),
        Control(ControlKind::MultiLineEntry, 300, "", 12, 32, 536, 80),
        Control(ControlKind::Static, 121, "Reminder .WAV Sound File", 12, 120, 260, 20),
        SoundFileEntry(),
        Control(ControlKind::PushButton, 801, "Select ~Sound File", 436, 140, 112, 28),
        Control(ControlKind::GroupBox, 106, " Rescheduling Options ", 12, 180, 200, 198),
        Radio(400, "Next Hour", 204),
        Radio(401, "Next Day", 232),
        Radio(402, "Next Week", 260),
        Radio(403, "Next Month", 288),
        Radio(404, "Next Year", 316),
        Radio(405, "Delete When Done", 344),
        Control(ControlKind::GroupBox, 605, "", 224, 180, 324, 92),
        Control(ControlKind::Static, 117, "Hour", 240, 204, 76, 20),
        Step(604, "+", 240, 228),
        Step(603, "-", 280, 228),
        Control(ControlKind::Static, 118, "Min", 340, 204, 76, 20),
        Step(602, "+", 340, 228),
        Step(600, "-", 380, 228),
        Control(ControlKind::GroupBox, 897, "", 224, 282, 324, 96),
        Control(ControlKind::Static, 109, "Day", 240, 306, 76, 20),
        Step(901, "+", 240, 330),
        Step(902, "-", 280, 330),
        Control(ControlKind::Static, 110, "Month", 340, 306, 76, 20),
        Step(903, "+", 340, 330),
        Step(904, "-", 380, 330),
        Control(ControlKind::Static, 111, "Year", 440, 306, 76, 20),
        Step(905, "+", 440, 330),
        Step(906, "-", 480, 330),
        Control(ControlKind::CheckBox, 500, "~Play Sound", 12, 394, 130, 24),
        Control(ControlKind::CheckBox, 505, "Sound O~nly", 148, 394, 130, 24),
        Control(ControlKind::PushButton, 802, "~Launch Item", 318, 392, 112, 28),
        Control(ControlKind::DefaultPushButton, 1, "~OK", 438, 392, 110, 28),
    },
};

}  // namespace pennant
