// The bar's own operations: where the frame stands and how tall it is, what
// the hook library is told, the user-menu slots, the two titled pull-downs and
// the menu's font and colours. Start-up applies a loaded file with them; the
// bar's commands and the dialogs that change these options call them too.
#pragma once

#include <string_view>

#include "bar/bar_state.h"
#include "pm/hook.h"
#include "pm/types.h"
#include "state/menu_appearance.h"
#include "state/settings.h"

namespace pennant {

// Placement: at x 0, as wide as the screen (plus 2), either at the top
// (y = screenHeight - height + 1) or at the bottom (y = -1).

// The bar's y for a bar of `height`: -1 when barAtTop is 0, else the top.
LONG BarY(const BarOptions& options, const BarMetrics& metrics, LONG height);

// Moves and sizes the frame by the placement rule with the bar height;
// `extraFlags` are added to SWP_MOVE | SWP_SIZE (e.g. SWP_RESTORE).
void PlaceBar(const BarOptions& options, const BarState& bar, ULONG extraFlags = 0);

// Height: recomputes barHeight from the menu bar's font (never less than the
// system's menu height plus 2), re-places the bar and tells the hook library.
void UpdateBarHeight(const BarOptions& options, BarState& bar);

// Hook options: 1 if barAtTop is 1 else 0, barHeight, 1 if forceOnTop is 1
// else 0, popupEnabled, popupTrigger.
pm::HookOptions CurrentHookOptions(const BarOptions& options, const BarMetrics& metrics);

// HookSetOptions with the current options.
void PassHookOptions(const BarOptions& options, const BarMetrics& metrics);

// User-menu slots. Activating puts back the slot's entry as the menu
// resource made it, titled with the menu's name; blanking makes it an
// empty, disabled, static entry with no pull-down.
void ActivateUserMenuSlot(const Settings& settings, const BarState& bar, int menuIndex);
void BlankUserMenuSlot(const BarState& bar, int menuIndex);
// Titles the slot of menu index `menuIndex` with that menu's name, in use or not.
void SetUserMenuTitle(const Settings& settings, HWND menu, int menuIndex);

// Titles the menu bar's pull-downs 10 and 30 by `fullMenuTitles`: "~Pennant"
// and "~Task List", or the diamond and "~Tasks".
void SetBarMenuTitles(const BarOptions& options, HWND menu);

// Presentation: the menu's font ("size.face") and one of its colours
// (red * 65536 + green * 256 + blue) as presentation parameters.
void SetMenuFont(HWND menu, std::string_view font);
void SetMenuColor(HWND menu, ULONG colorId, std::int32_t rgb);

}  // namespace pennant
