// Playing .WAV files without holding the program: a sound is started and the
// call returns at once; its end is told later, from the event loop. One
// sound plays at a time: one asked for while another plays waits its turn.
#pragma once

#include <functional>
#include <string>

#include "pm/types.h"

// Posted to the window a sound was started for once it is over (or could
// not play): mp1 the sound's id, mp2 its pm::SoundOutcome.
inline constexpr ULONG MM_MCINOTIFY = 0x0500;

namespace pm {

enum class SoundOutcome {
    Played,
    NotPlayable,    // the file could not be read or decoded, or playing it failed
    NoSoundServer,  // no sound server answered (none running, or hung)
};

using SoundEnded = std::function<void(SoundOutcome)>;

class SoundService {
  public:
    virtual ~SoundService() = default;
    // Starts playing `path` (a name without a folder is a file in the
    // program's folder), or queues it behind the sound that plays, and
    // returns its id, never 0. `ended` runs once from the event loop, never
    // from within this call, when the sound has played out or could not.
    // A sound that waits behind one left on a hung server is given up on
    // (NoSoundServer) when that one has not ended within a connect's time.
    virtual ULONG play(const std::string& path, SoundEnded ended) = 0;
    // Ends the sound now, or takes it from the queue; its `ended` never runs.
    virtual void stop(ULONG sound) = 0;
};

}  // namespace pm

ULONG mciPlayFile(const std::string& path, pm::SoundEnded ended);
void mciStopSound(ULONG sound);
