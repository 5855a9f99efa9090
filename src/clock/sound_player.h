// Plays a .WAV file for the hourly chime, Test Chime and the reminders.
#pragma once

#include "pm/types.h"

namespace pennant {

// Plays `path` for `owner` and returns when it has been played out, with the wait
// pointer shown meanwhile. A null path does nothing; an empty path, or no
// sound server to play on, gives the note alarm instead; a file that cannot
// be read or played is silent.
void PlaySoundFile(HWND owner, const char* path);

}  // namespace pennant
