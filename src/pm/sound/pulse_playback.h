// One sound played through PulseAudio's simple API on a thread of its own
// (PipeWire's PulseAudio server serves it too). The thread tells of each
// stage it reaches; the caller may give up on it: a given-up playback stops
// writing, ends on its own and touches nothing of the caller's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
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

    // Starts playing `file` on a new thread, which calls `moved` (on that
    // thread) each time the stage changes.
    static std::shared_ptr<PulsePlayback> start(std::unique_ptr<SoundFile> file, std::string streamName,
                                                std::function<void()> moved = {});

    // Waits up to `timeout` for the stage to move on from `from`; returns the
    // stage then.
    Stage waitPast(Stage from, std::chrono::milliseconds timeout);
    Stage stage();
    Result result();
    // Stops caring: the thread stops writing soon, drops what the server
    // still holds of the sound and frees everything.
    void abandon();

  private:
    PulsePlayback(std::unique_ptr<SoundFile> file, std::string streamName, std::function<void()> moved);
    void run();
    void moveTo(Stage stage, Result result);
    bool abandoned();

    std::unique_ptr<SoundFile> file_;
    std::string streamName_;
    std::function<void()> moved_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::Connecting;
    Result result_ = Result::None;
    bool abandoned_ = false;
};

}  // namespace pm::sound
