// Playing .WAV files. The call returns when the sound has been played out;
// meanwhile the program's windows repaint but take no input.
#pragma once

#include <string>

#include "pm/types.h"

namespace pm {

enum class SoundOutcome {
    Played,
    NotPlayable,    // the file could not be read or decoded, or playing it failed
    NoSoundServer,  // no sound server answered (none running, or hung)
};

class SoundService {
  public:
    virtual ~SoundService() = default;
    virtual SoundOutcome playFile(const std::string& path) = 0;
};

}  // namespace pm

pm::SoundOutcome mciPlayFile(HWND owner, const std::string& path);
