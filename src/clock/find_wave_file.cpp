#include "clock/find_wave_file.h"

#include "state/find_file.h"

namespace pennant {

std::optional<std::string> FindWaveFile(State& state, HWND owner, const std::string& title) {
    return FindFile(state, owner, title, "*.WAV");
}

}  // namespace pennant
