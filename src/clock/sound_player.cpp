#include "clock/sound_player.h"

#include <memory>

#include "pm/message_box.h"
#include "pm/sound.h"
#include "pm/window.h"

namespace pennant {

ULONG PlaySoundFile(HWND notify, const char* path) {
    if (path == nullptr) return 0;
    if (*path == '\0') {
        WinAlarm(HWND_DESKTOP, WA_NOTE);
        return 0;
    }
    // The id is known only once mciPlayFile returns, yet the callback has to post it, so both
    // share one heap value that the callback keeps alive.
    auto id = std::make_shared<ULONG>(0);
    *id = mciPlayFile(path, [notify, id](pm::SoundOutcome outcome) {
        if (outcome == pm::SoundOutcome::NoSoundServer) WinAlarm(HWND_DESKTOP, WA_NOTE);
        if (notify != NULLHANDLE) WinPostMsg(notify, MM_MCINOTIFY, MPFROMLONG(*id), MPFROMLONG(ULONG(outcome)));
    });
    return *id;
}

void StopSoundFile(ULONG sound) { mciStopSound(sound); }

}  // namespace pennant
