/*
 * Runs each drawing on its own thread and brings the image back to the thread of context_ as a
 * queued call. current_ is the one job whose result is still wanted, while jobs_ also keeps those
 * given up until they are joined. The drawing threads share only a job's atomic flag with the
 * worker; the other state stays on the event loop's thread and needs no lock.
 */
#include "pm/x11/picture_worker.h"

#include <QMetaObject>
#include <algorithm>
#include <cstdlib>

#include "pm/x11/desktop_picture.h"

namespace pm::x11 {

PictureWorker::PictureWorker(std::chrono::milliseconds deadline) : deadline_(deadline) {
    deadlineTimer_.setSingleShot(true);
    QObject::connect(&deadlineTimer_, &QTimer::timeout, &context_, [this] { deadlinePassed(); });
}

PictureWorker::~PictureWorker() {
    giveUp();
    // Flags are set and threads joined before the members go, since each thread posts to context_.
    // A result still queued is dropped with context_.
    for (const std::shared_ptr<Job>& job : jobs_) {
        job->givenUp = true;
        if (job->thread.joinable()) job->thread.join();
    }
}

void PictureWorker::start(const DESKTOP& desktop, QSize root, QRect screen, Drawn drawn) {
    giveUp();
    auto job = std::make_shared<Job>();
    current_ = job;
    drawn_ = std::move(drawn);
    jobs_.push_back(job);
    QObject* context = &context_;
    job->thread = std::thread([this, job, context, desktop, root, screen] {
        QImage image = RenderDesktopPicture(desktop, root, screen, &job->givenUp);
        // The context outlives the thread: the worker joins it before it goes.
        QMetaObject::invokeMethod(
            context, [this, job, image = std::move(image)]() mutable { finished(job, std::move(image)); },
            Qt::QueuedConnection);
    });
    deadlineTimer_.start(deadline_);
}

void PictureWorker::giveUp() {
    if (!current_) return;
    current_->givenUp = true;
    current_.reset();
    drawn_ = nullptr;
    deadlineTimer_.stop();
}

void PictureWorker::finished(const std::shared_ptr<Job>& job, QImage image) {
    // Posting the result was the thread's last step, so this join is short. It comes before the
    // test for current_ because a job given up must be joined and erased too.
    if (job->thread.joinable()) job->thread.join();
    std::erase(jobs_, job);
    if (job != current_) return;
    current_.reset();
    deadlineTimer_.stop();
    // Moved out first, so that the callback may call start() and store a new one.
    Drawn drawn = std::move(drawn_);
    drawn_ = nullptr;
    if (drawn) drawn(std::move(image));
}

void PictureWorker::deadlinePassed() {
    if (!current_) return;
    // Taken before giveUp(), which clears it.
    Drawn drawn = std::move(drawn_);
    giveUp();
    if (drawn) drawn(std::nullopt);
}

std::chrono::milliseconds PictureDeadline() {
    // "1500" gives 1.5 seconds; "1500ms", "0" and an empty value fall through to the default.
    if (const char* setting = std::getenv("PENNANT_PICTURE_WAIT_MS"); setting && *setting) {
        char* end = nullptr;
        const long milliseconds = std::strtol(setting, &end, 10);
        if (end && *end == '\0' && milliseconds > 0) return std::chrono::milliseconds(milliseconds);
    }
    return std::chrono::seconds(2);
}

}  // namespace pm::x11
