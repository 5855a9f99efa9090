#include "shell/bar_requests.h"

#include "pm/bar_requests.h"
#include "scheduler/item_scheduler_dialog.h"
#include "shell/popup_menu.h"

namespace pennant {

void OnBarRequest(State& state, MPARAM mp1, MPARAM mp2) {
    switch (pm::BarRequest(LONGFROMMP(mp1))) {
        case pm::BarRequest::Popup:
            ShowPopupMenu(state);
            break;
        case pm::BarRequest::OpenMenu:
            ShowUserMenuPopup(state, int(LONGFROMMP(mp2)) - 1);
            break;
        case pm::BarRequest::OpenScheduler:
            ShowItemScheduler(state);
            break;
    }
}

}  // namespace pennant
