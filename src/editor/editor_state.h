// The menu editor's run-time values: which menu and item its dialogs work
// on, and whether Edit Pennant Menus is open.
#pragma once

namespace pennant {

struct EditorState {
    int currentMenu = 100;
    int currentItem = 0;     // the entry of currentMenu that the item editor works on
    int menuEditorOpen = 0;  // 1 while the Edit Pennant Menus dialog is open
};

}  // namespace pennant
