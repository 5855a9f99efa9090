#include "clock/hourly_chime.h"

#include "clock/sound_player.h"

namespace pennant {

void PlayHourlyChime(State& state, const std::tm& now) {
    if (now.tm_min == 30) state.chimePlayed = 0;
    if (state.chimePlayed == 0 && now.tm_min == 0 && state.options.chimeEnabled != 0) {
        state.chimePlayed = 1;
        PlaySoundFile(NULLHANDLE, state.options.chimePath.c_str());
    }
}

}  // namespace pennant
