// What the sound module offers the program that loads it.
#pragma once

#include "pm/sound.h"

// The module's one exported symbol: a new sound service, owned by the caller.
inline constexpr const char* kSoundModuleEntry = "PennantMakeSoundService";
using MakeSoundService = pm::SoundService* (*)();
