// The sound service: libsndfile decodes, PulseAudio plays on a worker
// thread, and the caller's thread waits for the sound to drain while the
// windows repaint but take no input.
#pragma once

#include <chrono>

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
};

}  // namespace pm::sound
