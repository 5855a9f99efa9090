/*
 * Plays queued sounds in order, one worker at a time. play() opens the file and queues a request,
 * startNext() hands the front one to a worker, and the worker's news comes back through the event
 * loop to onWorkerMoved(), which answers the request and starts the next. current_ is the request
 * still owed an answer and worker_ the playback not yet finished: after a stop or a missed
 * deadline the first is empty while the second lives on. The queue and the timers stay on the
 * event loop's thread; the worker reaches them only through WorkerNews.
 */
#include "pm/sound/pulse_sound_service.h"

#include <pulse/sample.h>

#include <mutex>

#include "pm/sound/pulse_playback.h"

namespace pm::sound {

// Carries the worker thread's news to the program's thread; the service
// cuts it off when it goes, so a worker that outlives it reaches nothing.
struct WorkerNews {
    std::mutex mutex;
    QObject* context = nullptr;
    std::function<void()> deliver;

    void post() {
        // Held while the call is queued, so cutOff() cannot return, and the context cannot be
        // destroyed, in the middle of a post.
        std::lock_guard lock(mutex);
        if (context) QMetaObject::invokeMethod(context, deliver, Qt::QueuedConnection);
    }
    void cutOff() {
        std::lock_guard lock(mutex);
        context = nullptr;
    }
};

namespace {

using Stage = PulsePlayback::Stage;

// How long past its own length a sound may take to drain before it is
// given up on.
constexpr std::chrono::seconds kDrainSlack(10);

// A rate or channel count out of range becomes 0, which makes the spec invalid. Without the check
// the cast to 8 bits would turn 257 channels into 1.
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

SoundOutcome OutcomeOf(PulsePlayback::Result result) {
    switch (result) {
        case PulsePlayback::Result::Played:
            return SoundOutcome::Played;
        case PulsePlayback::Result::NoServer:
            return SoundOutcome::NoSoundServer;
        default:
            return SoundOutcome::NotPlayable;
    }
}

}  // namespace

PulseSoundService::PulseSoundService(std::chrono::milliseconds connectTimeout)
    : connectTimeout_(connectTimeout), context_(std::make_unique<QObject>()), news_(std::make_shared<WorkerNews>()) {
    news_->context = context_.get();
    news_->deliver = [this] { onWorkerMoved(); };
    for (QTimer* timer : {&connectDeadline_, &drainDeadline_, &hungDeadline_}) timer->setSingleShot(true);
    QObject::connect(&connectDeadline_, &QTimer::timeout, context_.get(),
                     [this] { giveUpOnCurrent(SoundOutcome::NoSoundServer); });
    QObject::connect(&drainDeadline_, &QTimer::timeout, context_.get(),
                     [this] { giveUpOnCurrent(SoundOutcome::NotPlayable); });
    QObject::connect(&hungDeadline_, &QTimer::timeout, context_.get(), [this] { giveUpOnWaiting(); });
}

PulseSoundService::~PulseSoundService() {
    // Must come before context_ is destroyed. Calls already queued to the context go with it, so
    // callbacks still owed never run, and the worker is left to end without being waited for.
    news_->cutOff();
    if (worker_) worker_->abandon();
}

ULONG PulseSoundService::play(const std::string& path, SoundEnded ended) {
    // When the counter wraps it skips 0, which mciStopSound takes as no sound.
    if (++lastId_ == 0) ++lastId_;
    const ULONG id = lastId_;
    std::unique_ptr<SoundFile> file = SoundFile::open(path);
    if (!file || !Playable(*file)) {
        // Even a refusal is answered through the event loop, so the caller has the id before
        // `ended` runs.
        answerLater(id, std::move(ended), SoundOutcome::NotPlayable);
        return id;
    }
    // Only waiting requests count: with one sound playing, four more wait and the sixth is
    // refused.
    if (waiting_.size() >= kQueueLength) {
        answerLater(id, std::move(ended), SoundOutcome::NotPlayable);
        return id;
    }
    const auto length =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(file->seconds()));
    waiting_.push_back(Request{id, std::move(file), BaseName(path), length, std::move(ended)});
    startNext();
    return id;
}

void PulseSoundService::stop(ULONG sound) {
    if (current_ && current_->id == sound) {
        connectDeadline_.stop();
        drainDeadline_.stop();
        current_.reset();
        // Its thread ends soon; the next sound starts then.
        if (worker_) worker_->abandon();
        return;
    }
    std::erase_if(waiting_, [sound](const Request& r) { return r.id == sound; });
    toAnswer_.erase(sound);
}

void PulseSoundService::answerLater(ULONG id, SoundEnded ended, SoundOutcome outcome) {
    toAnswer_.insert(id);
    QMetaObject::invokeMethod(
        context_.get(),
        [this, id, ended = std::move(ended), outcome] {
            if (toAnswer_.erase(id) == 0) return;  // stopped meanwhile
            if (ended) ended(outcome);
        },
        Qt::QueuedConnection);
}

// Does nothing while a request is current or none waits. The hung deadline runs from the first
// request held back; later ones do not restart it, or they could put it off without end.
void PulseSoundService::startNext() {
    if (current_ || waiting_.empty()) return;
    if (worker_) {
        // One given up on still runs (a hung server): wait for its end, a
        // connect's time at most.
        if (!hungDeadline_.isActive()) hungDeadline_.start(connectTimeout_);
        return;
    }
    current_ = std::move(waiting_.front());
    waiting_.pop_front();
    const std::shared_ptr<WorkerNews> news = news_;
    worker_ = PulsePlayback::start(std::move(current_->file), current_->streamName, [news] { news->post(); });
    connectDeadline_.start(connectTimeout_);
}

// News can lag behind the stage. If Playing and Finished are both posted before the first call
// runs, that call handles Finished, and the second finds no worker or reads the stage of the next
// one.
void PulseSoundService::onWorkerMoved() {
    if (!worker_) return;
    const Stage stage = worker_->stage();
    if (stage == Stage::Finished) {
        const PulsePlayback::Result result = worker_->result();
        // Cleared before the answer, since startNext() starts nothing while worker_ is set.
        worker_.reset();
        hungDeadline_.stop();
        if (current_) {
            answerCurrent(OutcomeOf(result));
        } else {
            startNext();
        }
        return;
    }
    // An active connect deadline shows that Playing is new, so a late repeat cannot restart the
    // drain deadline. A 5 s sound gets 15 s from here.
    if (stage == Stage::Playing && current_ && connectDeadline_.isActive()) {
        connectDeadline_.stop();
        drainDeadline_.start(current_->length + kDrainSlack);
    }
}

// The request is answered and forgotten before its caller hears of it: the
// caller may ask for the next sound at once.
void PulseSoundService::answerCurrent(SoundOutcome outcome) {
    connectDeadline_.stop();
    drainDeadline_.stop();
    const SoundEnded ended = std::move(current_->ended);
    current_.reset();
    // After a missed deadline worker_ is still set, so with requests waiting this only starts the
    // hung deadline.
    startNext();
    if (ended) ended(outcome);
}

void PulseSoundService::giveUpOnCurrent(SoundOutcome outcome) {
    if (!current_) return;
    if (worker_) worker_->abandon();
    answerCurrent(outcome);
}

void PulseSoundService::giveUpOnWaiting() {
    std::deque<Request> given;
    // Emptied first, so a callback that calls play() adds to a fresh queue and not to the one
    // being walked.
    given.swap(waiting_);
    for (Request& request : given) {
        if (request.ended) request.ended(SoundOutcome::NoSoundServer);
    }
}

}  // namespace pm::sound
