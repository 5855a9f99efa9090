/*
 * Plays the chime file at minute 0, with chimePlayed as a latch that holds off a second play until
 * a call at minute 30 clears it.
 */
#include "clock/hourly_chime.h"

#include "clock/sound_player.h"

namespace pennant {

void PlayHourlyChime(ClockState& clock, const BarOptions& options, const std::tm& now) {
    if (now.tm_min == 30) clock.chimePlayed = 0;
    if (clock.chimePlayed == 0 && now.tm_min == 0 && options.chimeEnabled != 0) {
        clock.chimePlayed = 1;
        PlaySoundFile(NULLHANDLE, options.chimePath.c_str());
    }
}

}  // namespace pennant
