/*
 * Changes the entries of the menu that currentMenu names, keeping them packed from slot 0 with
 * itemCount just past the last. Nothing here checks ranges or room, so callers must do both first.
 */
#include "editor/item_table.h"

#include <memory>
#include <string>
#include <utility>

namespace pennant {

namespace {

UserMenu& CurrentMenu(const MenuEditing& edit) { return edit.settings.menus[edit.editor.currentMenu]; }

}  // namespace

// U+2500 twenty-four times: code page 437's 0xC4 line.
const char* const kSeparatorLine =
    "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
    "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500";

std::string EntryLine(const MenuEditing& edit, int slot) {
    const MenuItem* item = edit.settings.itemAt(edit.editor.currentMenu, slot);
    // An empty slot is shown as a separator too.
    return !item || item->isSeparator() ? kSeparatorLine : item->name.str();
}

void AddItem(const MenuEditing& edit, std::string_view name) {
    UserMenu& menu = CurrentMenu(edit);
    // The old count is the first free slot, so it must be below MAX_ITEMS.
    const int n = menu.itemCount;
    auto item = std::make_unique<MenuItem>();
    item->name = name;
    item->flags = ITEM_PM;
    menu.items[n] = std::move(item);
    edit.editor.currentItem = n;
    menu.itemCount = std::uint8_t(n + 1);
}

void InsertSeparator(const MenuEditing& edit) {
    UserMenu& menu = CurrentMenu(edit);
    edit.editor.currentItem = 0;
    // Runs from the back so that no entry is overwritten: with 3 entries, 2 goes to 3, 1 to 2,
    // then 0 to 1.
    for (int k = menu.itemCount; k > 0; --k) menu.items[k] = std::move(menu.items[k - 1]);
    menu.items[0] = std::make_unique<MenuItem>();
    ++menu.itemCount;
}

void RemoveItem(const MenuEditing& edit, int slot) {
    UserMenu& menu = CurrentMenu(edit);
    menu.items[slot].reset();
    for (int k = slot; k + 1 < MAX_ITEMS; ++k) menu.items[k] = std::move(menu.items[k + 1]);
    menu.items[MAX_ITEMS - 1].reset();
    --menu.itemCount;
}

void SwapItems(const MenuEditing& edit, int a, int b) {
    UserMenu& menu = CurrentMenu(edit);
    // Swaps the owning pointers; the records stay where they are.
    std::swap(menu.items[a], menu.items[b]);
}

}  // namespace pennant
