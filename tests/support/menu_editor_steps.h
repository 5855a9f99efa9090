// What a person does in the menu editor to make a new menu with one new
// item, queued on a dialog driver before "~Edit Pennant Menus..." opens.
#pragma once

#include <functional>
#include <string>

#include "support/dialog_driver.h"

namespace pennant::test {

// Edit Pennant Menus: "~Add Menu" named `menu`, "~Edit Menu", "~Add Item"
// named `item`, `inItemEditor` in the Edit Item Data dialog that follows
// (which must close it), then "~Done" twice.
void MakeMenuWithItem(DialogDriver& driver, const std::string& menu, const std::string& item,
                      std::function<void(Dialog&)> inItemEditor);

}  // namespace pennant::test
