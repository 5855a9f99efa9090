// Plays a .WAV file for the hourly chime, Test Chime and the reminders,
// without holding the bar: the sound is started and the call returns.
#pragma once

#include "pm/types.h"

namespace pennant {

// Starts playing `path` and returns at once with the sound's id (0: nothing
// plays). A null path does nothing; an empty path, or no sound server to play
// on, gives the note alarm instead; a file that cannot be read or played is
// silent. When `notify` is a window, MM_MCINOTIFY (mp1 the id) is posted to
// it once the sound is over or could not play.
ULONG PlaySoundFile(HWND notify, const char* path);

// Ends a sound that plays, or one that waits its turn; nothing is posted for
// it then.
void StopSoundFile(ULONG sound);

}  // namespace pennant
