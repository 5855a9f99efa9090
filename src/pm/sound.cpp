/*
 * Forwards to the sound service; stopping id 0, which no sound has, does nothing.
 */
#include "pm/sound.h"

#include "pm/services.h"

namespace {
pm::SoundService& sound() { return pm::require(pm::services().sound, "sound"); }
}  // namespace

ULONG mciPlayFile(const std::string& path, pm::SoundEnded ended) { return sound().play(path, std::move(ended)); }

void mciStopSound(ULONG id) {
    if (id != 0) sound().stop(id);
}
