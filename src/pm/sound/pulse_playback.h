// One sound played through PulseAudio's simple API on a thread of its own
// (PipeWire's PulseAudio server serves it too). The caller watches its
// progress and may give up on it: a given-up playback ends on its own and
// touches nothing of the caller's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "pm/sound/sound_file.h"

namespace pm::sound {

class PulsePlayback {
  public:
    enum class Stage {
        Connecting,  // reaching the sound server
        Playing,     // the stream is open; frames are being written and drained
        Finished,
    };
    enum class Result { None, NoServer, Failed, Played };

    // Starts playing `file` on a new thread.
    static std::shared_ptr<PulsePlayback> start(std::unique_ptr<SoundFile> file, std::string streamName);

    // Waits up to `timeout` for the stage to move on from `from`; returns the
    // stage then.
    Stage waitPast(Stage from, std::chrono::milliseconds timeout);
    Result result();
    // Stops caring: the thread stops writing soon and frees everything.
    void abandon();

  private:
    PulsePlayback(std::unique_ptr<SoundFile> file, std::string streamName);
    void run();
    void moveTo(Stage stage, Result result);
    bool abandoned();

    std::unique_ptr<SoundFile> file_;
    std::string streamName_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::Connecting;
    Result result_ = Result::None;
    bool abandoned_ = false;
};

}  // namespace pm::sound
