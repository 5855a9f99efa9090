/*
 * Fills a test's Settings with menu items, growing the list of menus as needed.
 */
#include "support/test_items.h"

#include <memory>

namespace pennant::test {

// With no menus yet and menu 2 asked for, menus 0, 1 and 2 are made, and the item gets index 0 in
// the last.
ItemPosition AddItem(Settings& settings, int menu, const TestItem& item) {
    while (settings.menuCount <= menu) settings.menus[settings.menuCount++].name = "Menu";
    UserMenu& userMenu = settings.menus[menu];
    auto added = std::make_unique<MenuItem>();
    added->name = item.name;
    added->program = item.program;
    added->directory = item.directory;
    added->arguments = item.arguments;
    added->flags = item.flags;
    const int index = userMenu.itemCount++;
    userMenu.items[index] = std::move(added);
    return {menu, index};
}

}  // namespace pennant::test
