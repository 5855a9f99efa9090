// What the menu editor works on: the stored menus it changes, its own
// run-time values, the bar whose slots and titles follow every change at
// once, and the program's shared file dialog record.
#pragma once

#include "bar/bar_state.h"
#include "editor/editor_state.h"
#include "pm/file_dialog.h"
#include "state/settings.h"

namespace pennant {

struct MenuEditing {
    Settings& settings;
    EditorState& editor;
    BarState& bar;
    FILEDLG& fileDialog;
};

}  // namespace pennant
