/*
 * Queues nested dialog handlers, each registered before the button press that opens its dialog.
 * The handlers can run after this function has returned, so they copy the strings and the callback
 * but hold the driver by reference: it must outlive them.
 */
#include "support/menu_editor_steps.h"

#include "editor/edit_items_dialog.h"
#include "editor/edit_menus_dialog.h"

namespace pennant::test {

void MakeMenuWithItem(DialogDriver& driver, const std::string& menu, const std::string& item,
                      std::function<void(Dialog&)> inItemEditor) {
    driver.onNextDialog([&driver, menu, item, inItemEditor](Dialog& menus) {
        driver.onNextDialog([menu](Dialog& add) {
            add.type(ID_NEW_MENU_NAME, menu);
            add.press(DID_OK);
        });
        menus.press(ID_ADD_MENU);
        driver.onNextDialog([&driver, item, inItemEditor](Dialog& items) {
            driver.onNextDialog([item](Dialog& add) {
                add.type(ID_NEW_ITEM_NAME, item);
                add.press(DID_OK);
            });
            // Queued behind the name prompt's handler, because Add Item opens the prompt first and
            // the item editor after it.
            driver.onNextDialog(inItemEditor);
            items.press(ID_ADD_ITEM);
            items.press(DID_OK);
        });
        menus.press(ID_EDIT_MENU);
        menus.press(DID_OK);
    });
}

}  // namespace pennant::test
