#include "clock/sound_player.h"

#include "pm/message_box.h"
#include "pm/sound.h"
#include "pm/window.h"

namespace pennant {

void PlaySoundFile(HWND owner, const char* path) {
    if (path == nullptr) return;
    if (*path == '\0') {
        WinAlarm(HWND_DESKTOP, WA_NOTE);
        return;
    }
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, 0));
    if (mciPlayFile(owner, path) == pm::SoundOutcome::NoSoundServer) WinAlarm(HWND_DESKTOP, WA_NOTE);
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, 0));
}

}  // namespace pennant
