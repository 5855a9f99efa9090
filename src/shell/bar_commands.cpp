#include "shell/bar_commands.h"

#include "background/apply_background.h"
#include "background/background_bitmap_dialog.h"
#include "bar/bar_menu_ids.h"
#include "bar/bar_operations.h"
#include "clock/time_date_dialog.h"
#include "editor/edit_menus_dialog.h"
#include "editor/popup_options_dialog.h"
#include "launch/launch_item.h"
#include "launch/startup_list_dialog.h"
#include "pm/message_box.h"
#include "scheduler/item_scheduler_dialog.h"
#include "shell/popup_menu.h"
#include "shell/product_information.h"
#include "shell/shutdown_system.h"
#include "shell/task_actions.h"
#include "shell/task_switch_request.h"
#include "state/configuration.h"

namespace pennant {

namespace {

void Toggle(std::int32_t& option) { option = 1 - option; }

void MoveBar(State& state) {
    state.options.barAtTop = state.options.barAtTop == 1 ? 0 : 1;
    WinSetWindowPos(state.bar.frame, NULLHANDLE, 0, BarY(state, state.barHeight), 0, 0, SWP_MOVE);
    PassHookOptions(state);
}

void SaveMenuConfiguration(State& state, HWND client) {
    if (!SaveConfiguration(state)) return;  // the failure has had its box
    WinMessageBox(HWND_DESKTOP, client, "The current user menu configuration has been successfully saved!",
                  "Pennant - Save Menu Configuration", 0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}

void AlternateMenus(State& state) {
    Toggle(state.options.fullMenuTitles);
    SetBarMenuTitles(state);  // the menu bar only; a pop-up keeps its own titles
}

bool IsTaskAction(USHORT id) { return id >= ID_SWITCH_TO && id <= ID_SHOW_TASK; }

}  // namespace

MRESULT OnBarCommand(State& state, HWND client, MPARAM mp1, MPARAM mp2) {
    const USHORT id = SHORT1FROMMP(mp1);
    switch (id) {
        case ID_EXIT:
            WinPostMsg(client, WM_QUIT, 0, 0);
            return 0;  // without saving
        case ID_EDIT_MENUS:
            ShowEditMenus(state);
            return 0;
        case ID_MOVE_BAR:
            MoveBar(state);
            return 0;
        case ID_PRODUCT_INFORMATION:
            ShowProductInformation(state);
            return 0;
        case ID_TIME_DATE_OPTIONS:
            ShowTimeDateOptions(state);
            return 0;
        case ID_SAVE_CONFIGURATION:
            SaveMenuConfiguration(state, client);
            return 0;
        case ID_CONFIRM_ON_CLOSE:
            Toggle(state.options.confirmOnClose);
            return 0;
        case ID_ALTERNATE_MENUS:
            AlternateMenus(state);
            return 0;
        case ID_BACKGROUND_BITMAP:
            ShowBackgroundBitmap(state);
            ApplyBackground(state);  // however the dialog ended
            return 0;
        case ID_STARTUP_ITEMS:
            ShowStartupList(state);
            return 0;
        case ID_RESIZE_DESKTOP:
            Toggle(state.options.resizeDesktopOnBoot);
            return 0;  // for the next start
        case ID_FORCE_ON_TOP:
            Toggle(state.options.forceOnTop);
            PassHookOptions(state);
            return 0;
        case ID_POPUP_OPTIONS:
            ShowPopupMenuOptions(state);
            return 0;
        case ID_SHUTDOWN_SYSTEM:
            ShutdownSystem(state);
            return WinDefWindowProc(client, WM_COMMAND, mp1, mp2);
        case ID_CLOCK:
            ShowItemScheduler(state);
            return 0;
        case ID_TASK_SWITCH_REQUEST:
            SwitchToNextTask(state);
            return 0;
        case ID_POPUP_REQUEST:
            ShowPopupMenu(state);
            return 0;
        default:
            break;
    }
    if (IsTaskAction(id)) {
        RunTaskAction(state, id);
        return 0;
    }
    if (id > 99 && id % 100 != 0) {
        // Ids past the item slots (item 24 on, menu 7 on) launch nothing.
        if (const auto item = DecodeItemCommand(id)) LaunchItem(state, item->menuIndex, item->itemIndex);
        return 0;
    }
    return WinDefWindowProc(client, WM_COMMAND, mp1, mp2);
}

}  // namespace pennant
