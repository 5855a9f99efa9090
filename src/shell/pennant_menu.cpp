#include "shell/pennant_menu.h"

#include "bar/bar_menu_ids.h"
#include "pm/window.h"

namespace pennant {

namespace {

// An option counts as set when its low 16 bits are.
bool IsSet(std::int32_t option) { return (option & 0xFFFF) != 0; }

void SetChecked(HWND pulldown, USHORT id, bool checked) {
    WinSetMenuItemAttr(pulldown, id, 1, MIA_CHECKED, checked ? MIA_CHECKED : 0);
}

}  // namespace

void FillPennantMenu(const BarOptions& options, HWND pulldown) {
    WinSetMenuItemText(pulldown, ID_MOVE_BAR, options.barAtTop == 1 ? "~Move to Bottom" : "~Move to Top");
    SetChecked(pulldown, ID_STARTUP_ITEMS, IsSet(options.launchStartupList));
    SetChecked(pulldown, ID_BACKGROUND_BITMAP, IsSet(options.bitmapEnabled));
    SetChecked(pulldown, ID_ALTERNATE_MENUS, options.fullMenuTitles != 1);
    SetChecked(pulldown, ID_CONFIRM_ON_CLOSE, IsSet(options.confirmOnClose));
    SetChecked(pulldown, ID_RESIZE_DESKTOP, IsSet(options.resizeDesktopOnBoot));
    SetChecked(pulldown, ID_FORCE_ON_TOP, IsSet(options.forceOnTop));
    // Resizing the Desktop only makes room for a bar at the top.
    WinSetMenuItemAttr(pulldown, ID_RESIZE_DESKTOP, 1, MIA_DISABLED, options.barAtTop == 1 ? 0 : MIA_DISABLED);
}

}  // namespace pennant
