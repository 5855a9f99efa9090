// The sound service: libsndfile decodes, PulseAudio plays on a worker
// thread, and the program's thread only hears of it: the worker's news and
// the service's deadlines arrive through the event loop. One worker at a
// time: a sound asked for meanwhile waits in a short queue; behind a worker
// left on a hung server it waits a connect's time at most, so workers never
// pile up.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "pm/sound.h"
#include "pm/sound/sound_file.h"

namespace pm::sound {

class PulsePlayback;

class PulseSoundService : public pm::SoundService {
  public:
    // A server that has not answered within `connectTimeout` counts as none:
    // a hung one can keep a connect waiting for half a minute.
    explicit PulseSoundService(std::chrono::milliseconds connectTimeout = std::chrono::seconds(3));
    ~PulseSoundService() override;
    PulseSoundService(const PulseSoundService&) = delete;
    PulseSoundService& operator=(const PulseSoundService&) = delete;

    ULONG play(const std::string& path, SoundEnded ended) override;
    void stop(ULONG sound) override;

    // The most sounds that wait behind the one playing; one more is not
    // played (NotPlayable).
    static constexpr std::size_t kQueueLength = 4;

  private:
    struct Request {
        ULONG id = 0;
        std::unique_ptr<SoundFile> file;
        std::string streamName;
        std::chrono::milliseconds length{0};
        SoundEnded ended;
    };

    void answerLater(ULONG id, SoundEnded ended, SoundOutcome outcome);
    void startNext();
    void onWorkerMoved();
    void answerCurrent(SoundOutcome outcome);
    void giveUpOnCurrent(SoundOutcome outcome);
    void giveUpOnWaiting();

    std::chrono::milliseconds connectTimeout_;
    ULONG lastId_ = 0;
    // Where the worker's news and the timers run: the program's thread.
    std::unique_ptr<QObject> context_;
    std::shared_ptr<struct WorkerNews> news_;
    // The worker now running, also one given up on, until its thread ends.
    std::shared_ptr<PulsePlayback> worker_;
    // The request the worker plays, while it is still to be answered.
    std::optional<Request> current_;
    std::deque<Request> waiting_;
    std::set<ULONG> toAnswer_;  // answers posted and not yet given
    QTimer connectDeadline_;
    QTimer drainDeadline_;
    QTimer hungDeadline_;
};

}  // namespace pm::sound
