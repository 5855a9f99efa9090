// The entry of the sound module: the program loads the module on its first
// sound and asks it for the sound service, so that libsndfile, libpulse and
// their codecs stay out of the bar's start-up.
#include "pm/sound/module/sound_module.h"

#include "pm/sound/pulse_sound_service.h"

extern "C" __attribute__((visibility("default"))) pm::SoundService* PennantMakeSoundService() {
    return new pm::sound::PulseSoundService();
}
