/*
 * Dispatches the commands that reach the bar's client window. Ids with a case of their own are
 * tried first, then the range of task actions, then item launches by number; what is left goes to
 * the default window procedure. The handlers work on the shared Program, and those that change
 * what the hook library needs pass the options on after the change.
 */
#include "shell/bar_commands.h"

#include "appearance/menu_colors_dialog.h"
#include "appearance/menu_font.h"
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
#include "shell/bar_requests.h"
#include "shell/popup_menu.h"
#include "shell/product_information.h"
#include "shell/save_configuration.h"
#include "shell/shutdown_system.h"
#include "shell/task_actions.h"
#include "shell/task_switch_request.h"

namespace pennant {

namespace {

// Relies on the option being 0 or 1: 1 - 0 is 1 and 1 - 1 is 0, but a 2 would become -1.
void Toggle(std::int32_t& option) { option = 1 - option; }

void MoveBar(Program& program) {
    // BarY reads barAtTop, so the flip comes before the move. A value other than 1 counts as not
    // at the top and becomes 1.
    program.settings.options.barAtTop = program.settings.options.barAtTop == 1 ? 0 : 1;
    // SWP_MOVE alone moves the frame, so the two zeros for its size are ignored and the bar keeps
    // its width and height.
    WinSetWindowPos(program.bar.windows.frame, NULLHANDLE, 0,
                    BarY(program.settings.options, program.bar.metrics, program.bar.metrics.barHeight), 0, 0, SWP_MOVE);
    // Told last, so that the hook library gets the new position option.
    PassHookOptions(program.settings.options, program.bar.metrics);
}

// Reports success only when SaveConfiguration returns true; otherwise it leaves without a second
// box.
void SaveMenuConfiguration(Program& program, HWND client) {
    if (!SaveConfiguration(program.settings, program.bar.windows)) return;  // the failure has had its box
    WinMessageBox(HWND_DESKTOP, client, "The current user menu configuration has been successfully saved!",
                  "Pennant - Save Menu Configuration", 0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}

void AlternateMenus(Program& program) {
    Toggle(program.settings.options.fullMenuTitles);
    SetBarMenuTitles(program.settings.options,
                     program.bar.windows.menu);  // the menu bar only; a pop-up keeps its own titles
}

// Tests a range, so the task action ids must stay consecutive from ID_SWITCH_TO to ID_SHOW_TASK,
// with no other command numbered among them.
bool IsTaskAction(USHORT id) { return id >= ID_SWITCH_TO && id <= ID_SHOW_TASK; }

}  // namespace

MRESULT OnBarCommand(Program& program, HWND client, MPARAM mp1, MPARAM mp2) {
    const USHORT id = SHORT1FROMMP(mp1);
    switch (id) {
        case ID_EXIT:
            // Posted rather than sent, so this command returns first and the message loop ends
            // when it takes WM_QUIT from the queue.
            WinPostMsg(client, WM_QUIT, 0, 0);
            return 0;  // without saving
        case ID_EDIT_MENUS:
            ShowEditMenus(program.menuEditing());
            return 0;
        case ID_MOVE_BAR:
            MoveBar(program);
            return 0;
        case ID_PRODUCT_INFORMATION:
            ShowProductInformation(program.bar.windows.client);
            return 0;
        case ID_TIME_DATE_OPTIONS:
            ShowTimeDateOptions({program.settings.options, program.clock, program.bar.windows, program.fileDialog});
            return 0;
        case ID_SAVE_CONFIGURATION:
            SaveMenuConfiguration(program, client);
            return 0;
        case ID_CONFIRM_ON_CLOSE:
            // Changes the option in memory only; nothing in this case writes it to the
            // configuration file.
            Toggle(program.settings.options.confirmOnClose);
            return 0;
        case ID_ALTERNATE_MENUS:
            AlternateMenus(program);
            return 0;
        case ID_BACKGROUND_BITMAP:
            ShowBackgroundBitmap(program.settings.options, program.fileDialog, program.bar.windows.frame);
            ApplyBackground(program.settings.options, program.background,
                            program.bar.windows.client);  // however the dialog ended
            return 0;
        case ID_STARTUP_ITEMS:
            ShowStartupList(program.settings, program.bar.windows.frame);
            return 0;
        case ID_RESIZE_DESKTOP:
            Toggle(program.settings.options.resizeDesktopOnBoot);
            return 0;  // for the next start
        case ID_FORCE_ON_TOP:
            Toggle(program.settings.options.forceOnTop);
            // The toggle alone changes only the program's own settings; the hook library learns of
            // it through this call.
            PassHookOptions(program.settings.options, program.bar.metrics);
            return 0;
        case ID_POPUP_OPTIONS:
            ShowPopupMenuOptions(program.settings.options, program.bar);
            return 0;
        case ID_SHUTDOWN_SYSTEM:
            ShutdownSystem(program);
            // Unlike the other cases, this one still hands the command to the default procedure
            // once ShutdownSystem has returned.
            return WinDefWindowProc(client, WM_COMMAND, mp1, mp2);
        case ID_MENU_FONT:
            ChooseMenuFont(program.settings.options, program.bar.windows);
            return 0;
        case ID_MENU_COLORS:
            ShowMenuColors(program.settings.options, program.bar.windows);
            return 0;
        case ID_CLOCK:
            // Goes through OpenItemScheduler rather than straight to the dialog, so that a second
            // click on the clock cannot open a second calendar.
            OpenItemScheduler(program);
            return 0;
        case ID_TASK_SWITCH_REQUEST:
            SwitchToNextTask(program.bar.windows.frame);
            return 0;
        case ID_POPUP_REQUEST:
            ShowPopupMenu(program);
            return 0;
        default:
            break;
    }
    // Tested ahead of the item numbers below, so an id in the task range is never decoded as a
    // menu item.
    if (IsTaskAction(id)) {
        RunTaskAction(program.shell.tasks, program.settings.options, program.bar.windows.client, id);
        return 0;
    }
    // Item ids start at 101, and multiples of 100 are left out: 205 is decoded as an item, while
    // 200 falls through to default processing. An id that decodes to no item still counts as
    // handled and returns 0.
    if (id > 99 && id % 100 != 0) {
        // Ids past the item slots (item 24 on, menu 7 on) launch nothing.
        if (const auto item = DecodeItemCommand(id))
            LaunchItem(program.settings, program.launch, program.bar.windows.frame, item->menuIndex, item->itemIndex);
        return 0;
    }
    return WinDefWindowProc(client, WM_COMMAND, mp1, mp2);
}

}  // namespace pennant
