// The Reminder editor is not built yet; Revise says so and goes on.
#include "pm/message_box.h"
#include "scheduler/reminder_editor.h"

namespace pennant {

void OpenReminderEditor(State& state, int) {
    WinMessageBox(HWND_DESKTOP, state.bar.client, "The Reminder editor is not available in this version yet.",
                  "Pennant", 0, MB_MOVEABLE | MB_INFORMATION | MB_OK);
}

}  // namespace pennant
