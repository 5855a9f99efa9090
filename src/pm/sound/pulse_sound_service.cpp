#include "pm/sound/pulse_sound_service.h"

#include <pulse/sample.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

#include "pm/sound/pulse_playback.h"

namespace pm::sound {

namespace {

using Clock = std::chrono::steady_clock;
using Stage = PulsePlayback::Stage;

// How long past its own length a sound may take to drain before it is
// given up on.
constexpr std::chrono::seconds kDrainSlack(10);
constexpr std::chrono::milliseconds kPollStep(20);

// Repaints and other window-system work go on; input, timers and socket
// notifiers wait, so nothing else of the program runs (not another tick,
// not another sound) until the sound is over.
void ProcessNonInputEvents() {
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

// Waits until the playback leaves `stage` or the deadline passes; returns
// the stage reached.
Stage WaitPast(PulsePlayback& playback, Stage stage, Clock::time_point deadline) {
    for (;;) {
        ProcessNonInputEvents();
        const Stage now = playback.waitPast(stage, kPollStep);
        if (now != stage || Clock::now() >= deadline) return now;
    }
}

bool WaitFinished(PulsePlayback& playback, Clock::time_point deadline) {
    for (;;) {
        const Stage now = playback.waitPast(Stage::Finished, std::chrono::milliseconds(0));
        if (now == Stage::Finished) return true;
        if (WaitPast(playback, now, deadline) == Stage::Finished) return true;
        if (Clock::now() >= deadline) return false;
    }
}

// Input held back meanwhile is waiting in the window system's queue; a
// wake-up makes the event loop hand it on now rather than with the next X
// event to come.
struct DeliverHeldInputAfterwards {
    ~DeliverHeldInputAfterwards() {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    }
};

bool Playable(const SoundFile& file) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = file.rate() > 0 ? std::uint32_t(file.rate()) : 0;
    spec.channels = file.channels() > 0 && file.channels() <= int(PA_CHANNELS_MAX) ? std::uint8_t(file.channels()) : 0;
    return pa_sample_spec_valid(&spec) != 0;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PulseSoundService::PulseSoundService(std::chrono::milliseconds connectTimeout) : connectTimeout_(connectTimeout) {}

SoundOutcome PulseSoundService::playFile(const std::string& path) {
    std::unique_ptr<SoundFile> file = SoundFile::open(path);
    if (!file || !Playable(*file)) return SoundOutcome::NotPlayable;
    const auto length =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(file->seconds()));

    const DeliverHeldInputAfterwards deliverHeldInput;
    // A thread per sound left waiting on a hung server would pile up.
    // Held here as well: a timer run while this one waits may start another
    // sound, which takes last_ over.
    if (const std::shared_ptr<PulsePlayback> previous = last_;
        previous && !WaitFinished(*previous, Clock::now() + connectTimeout_))
        return SoundOutcome::NoSoundServer;
    const std::shared_ptr<PulsePlayback> playback = PulsePlayback::start(std::move(file), BaseName(path));
    last_ = playback;
    if (WaitPast(*playback, Stage::Connecting, Clock::now() + connectTimeout_) == Stage::Connecting) {
        playback->abandon();
        return SoundOutcome::NoSoundServer;
    }
    if (WaitPast(*playback, Stage::Playing, Clock::now() + length + kDrainSlack) == Stage::Playing) {
        playback->abandon();
        return SoundOutcome::NotPlayable;
    }
    switch (playback->result()) {
        case PulsePlayback::Result::Played:
            return SoundOutcome::Played;
        case PulsePlayback::Result::NoServer:
            return SoundOutcome::NoSoundServer;
        default:
            return SoundOutcome::NotPlayable;
    }
}

}  // namespace pm::sound
