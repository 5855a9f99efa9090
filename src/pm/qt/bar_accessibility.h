// The bar as assistive technology sees it. The clock stands in the menu
// bar's corner, where Qt's menu bar interface (which lists its menus only)
// would leave it out: the bar window lists it beside the menu bar, as a
// button named by its text that a press opens like a click.
#pragma once

namespace pm::qt {

// Registers the interfaces with Qt's accessibility, once per process.
void InstallBarAccessibility();

}  // namespace pm::qt
