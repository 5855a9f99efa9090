/*
 * Plays one decoded file through a blocking PulseAudio stream on a detached thread. The thread
 * connects, writes block after block until the file ends or the playback is abandoned, then drains
 * or flushes the stream, and tells of its progress through moveTo(). Stage, result and the
 * abandoned flag are shared with the caller under one mutex; the file and the callback are used by
 * the thread alone once it runs.
 */
#include "pm/sound/pulse_playback.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <pulse/timeval.h>

#include <thread>
#include <vector>

namespace pm::sound {

namespace {

constexpr std::int64_t kFramesPerWrite = 4096;
constexpr std::uint32_t kTargetLatencyMs = 200;

// A short play-out buffer, so that the call ends when the sound does rather
// than a default two seconds of buffering later.
pa_buffer_attr ShortBuffer(const pa_sample_spec& spec) {
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    // At 44100 Hz in 16-bit stereo, 200 ms are 8820 frames of 4 bytes, so 35280 bytes. The fields
    // set to -1 leave the choice to the server.
    attr.tlength = std::uint32_t(pa_usec_to_bytes(kTargetLatencyMs * PA_USEC_PER_MSEC, &spec));
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(-1);
    return attr;
}

}  // namespace

std::shared_ptr<PulsePlayback> PulsePlayback::start(std::unique_ptr<SoundFile> file, std::string streamName,
                                                    std::function<void()> moved) {
    std::shared_ptr<PulsePlayback> playback(
        new PulsePlayback(std::move(file), std::move(streamName), std::move(moved)));
    // The thread holds its own share of the object, which therefore lives until run() returns even
    // if the caller has dropped its pointer.
    std::thread([playback] { playback->run(); }).detach();
    return playback;
}

PulsePlayback::PulsePlayback(std::unique_ptr<SoundFile> file, std::string streamName, std::function<void()> moved)
    : file_(std::move(file)), streamName_(std::move(streamName)), moved_(std::move(moved)) {}

PulsePlayback::Stage PulsePlayback::waitPast(Stage from, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Returns at once if the stage has already moved; after a timeout the stage returned is still
    // `from`.
    changed_.wait_for(lock, timeout, [&] { return stage_ != from; });
    return stage_;
}

PulsePlayback::Stage PulsePlayback::stage() {
    std::lock_guard lock(mutex_);
    return stage_;
}

PulsePlayback::Result PulsePlayback::result() {
    std::lock_guard lock(mutex_);
    return result_;
}

void PulsePlayback::abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
}

bool PulsePlayback::abandoned() {
    std::lock_guard lock(mutex_);
    return abandoned_;
}

void PulsePlayback::moveTo(Stage stage, Result result) {
    {
        std::lock_guard lock(mutex_);
        stage_ = stage;
        result_ = result;
    }
    changed_.notify_all();
    // Called with the mutex released, so the callback may ask for stage() or result() without a
    // deadlock.
    if (moved_) moved_();
}

void PulsePlayback::run() {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = std::uint32_t(file_->rate());
    spec.channels = std::uint8_t(file_->channels());
    const pa_buffer_attr buffer = ShortBuffer(spec);
    int error = 0;
    // The server comes from the environment (PULSE_SERVER) or the session.
    pa_simple* stream = pa_simple_new(nullptr, "Pennant", PA_STREAM_PLAYBACK, nullptr, streamName_.c_str(), &spec,
                                      nullptr, &buffer, &error);
    if (!stream) {
        moveTo(Stage::Finished, Result::NoServer);
        return;
    }
    moveTo(Stage::Playing, Result::None);

    bool ok = true;
    std::vector<std::int16_t> samples(std::size_t(kFramesPerWrite) * spec.channels);
    // The flag is looked at only between blocks, so a write that blocks puts the stop off.
    while (ok && !abandoned()) {
        const std::int64_t frames = file_->read(samples.data(), kFramesPerWrite);
        // A read without frames leaves ok true, so an empty file is drained and counts as Played.
        if (frames <= 0) break;
        ok = pa_simple_write(stream, samples.data(), std::size_t(frames) * spec.channels * sizeof(std::int16_t),
                             &error) == 0;
    }
    if (abandoned()) {
        // Stopped: what the server holds of it is not to be heard.
        pa_simple_flush(stream, &error);
    } else if (ok) {
        ok = pa_simple_drain(stream, &error) == 0;
    }
    // The stream is closed before Finished is told, because that news lets the next sound start.
    pa_simple_free(stream);
    moveTo(Stage::Finished, ok ? Result::Played : Result::Failed);
}

}  // namespace pm::sound
