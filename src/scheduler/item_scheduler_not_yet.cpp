// The scheduler's dialogs are not built yet; the clock item says so.
#include "pm/message_box.h"
#include "scheduler/item_scheduler_dialog.h"

namespace pennant {

void ShowItemScheduler(State& state) {
    WinMessageBox(HWND_DESKTOP, state.bar.client, "The Item Scheduler is not available in this version yet.", "Pennant",
                  0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}

}  // namespace pennant
