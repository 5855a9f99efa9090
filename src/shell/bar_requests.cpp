/*
 * Turns outside requests into the bar's own pop-ups and dialogs; an unknown request does nothing.
 */
#include "shell/bar_requests.h"

#include "pm/bar_requests.h"
#include "scheduler/item_scheduler_dialog.h"
#include "shell/popup_menu.h"

namespace pennant {

void OnBarRequest(Program& program, MPARAM mp1, MPARAM mp2) {
    switch (pm::BarRequest(LONGFROMMP(mp1))) {
        case pm::BarRequest::Popup:
            ShowPopupMenu(program);
            break;
        case pm::BarRequest::OpenMenu:
            // Menus are numbered from 1 in the request and from 0 inside: 1 opens menu 0.
            ShowUserMenuPopup(program, int(LONGFROMMP(mp2)) - 1);
            break;
        case pm::BarRequest::OpenScheduler:
            OpenItemScheduler(program);
            break;
    }
}

void OpenItemScheduler(Program& program) {
    if (program.shell.schedulerOpen) return;
    // Set before the dialog's loop starts, so a request handled within it returns at once.
    program.shell.schedulerOpen = true;
    ShowItemScheduler(program.scheduling());
    program.shell.schedulerOpen = false;
}

}  // namespace pennant
