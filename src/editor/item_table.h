// The entries of the current menu as the Edit Items dialog changes them.
// The bar shows them the next time the menu opens.
#pragma once

#include <string>
#include <string_view>

#include "editor/menu_editing.h"
#include "state/settings.h"

namespace pennant {

// The line a list shows for a separator: 24 box-drawing lines.
extern const char* const kSeparatorLine;

// The list line of the entry in `slot` of the current menu.
std::string EntryLine(const MenuEditing& edit, int slot);

// Appends an item named `name`: no program, folder or arguments, a PM
// application. It becomes the current item. The caller makes sure there is room.
void AddItem(const MenuEditing& edit, std::string_view name);

// Puts a new separator at the top of the menu; it becomes the current item.
void InsertSeparator(const MenuEditing& edit);

// Deletes the entry in `slot`; the later ones move one place up.
void RemoveItem(const MenuEditing& edit, int slot);

// Exchanges the entries in slots a and b, records and all.
void SwapItems(const MenuEditing& edit, int a, int b);

}  // namespace pennant
