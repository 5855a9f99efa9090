// The sound service: libsndfile decodes, PulseAudio plays on a worker
// thread, and the caller's thread waits for the sound to drain while the
// windows repaint but take no input. One playback at a time: while one
// given up on still waits for a hung server, the next waits for it as long
// as a connect may take and is skipped when it is still there.
#pragma once

#include <chrono>
#include <memory>

#include "pm/sound.h"

namespace pm::sound {

class PulseSoundService : public pm::SoundService {
  public:
    // A server that has not answered within `connectTimeout` counts as none:
    // a hung one can keep a connect waiting for half a minute.
    explicit PulseSoundService(std::chrono::milliseconds connectTimeout = std::chrono::seconds(3));

    SoundOutcome playFile(const std::string& path) override;

  private:
    std::chrono::milliseconds connectTimeout_;
    std::shared_ptr<class PulsePlayback> last_;
};

}  // namespace pm::sound
