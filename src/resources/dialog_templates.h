// Dialog templates. Geometry is in pixels with the origin at the top left of
// the dialog's client area; the dialog layer builds real widgets from it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "pm/types.h"

namespace pennant {

enum class ControlKind {
    Static,          // text label
    Icon,            // the program icon on a framed panel
    Entry,           // one-line entry field
    MultiLineEntry,  // multi-line entry field
    PushButton,
    DefaultPushButton,  // pressed by Enter
    RadioButton,
    CheckBox,
    GroupBox,
    ListBox,
    Frame,  // a plain rectangle that marks an area
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    USHORT id = 0;
    std::string_view text;  // "~" marks the mnemonic
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    int group = 0;              // radio buttons of one group exclude each other
    std::string_view font;      // a presentation font such as "17.Tms Rmn Bold Italic"
    USHORT textLimit = 0;       // entry fields: characters; 0 keeps the default of 32
    bool readOnly = false;      // entry fields: shown and selectable, not editable
    bool rightAligned = false;  // static text: flush with its right edge
    bool disabled = false;      // created disabled, until the dialog enables it
    // Entry fields: text and background as red * 65536 + green * 256 + blue;
    // -1 keeps the desktop's.
    std::int32_t textColor = -1;
    std::int32_t backgroundColor = -1;
};

struct DialogTemplate {
    ULONG id = 0;
    std::string_view title;
    int cx = 0;
    int cy = 0;
    std::vector<ControlTemplate> controls;
    // Kept above other windows, for what the user must see whatever they do.
    bool keepAbove = false;
    // Files dragged over the dialog reach its procedure as DM_DRAGOVER and
    // DM_DROP.
    bool acceptsDrops = false;
};

// The template with resource id `id`, or null.
const DialogTemplate* FindDialogTemplate(ULONG id);

// A control of `kind` at the given place; the other fields keep their defaults.
ControlTemplate Control(ControlKind kind, USHORT id, std::string_view text, int x, int y, int cx, int cy);

// An empty entry field at the given place that holds `textLimit` characters.
ControlTemplate EntryField(USHORT id, int x, int y, int cx, int cy, USHORT textLimit);

}  // namespace pennant
