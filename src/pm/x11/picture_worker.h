// Draws a desktop picture on a thread of its own, so that the bar goes on
// answering while a large one is decoded; the result comes back from the
// event loop. A drawing is given up on when a newer one starts, when its
// deadline passes or when the worker goes: its file's reads then fail, so
// its thread ends soon after, and what it drew is dropped.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "pm/desktop_background.h"

namespace pm::x11 {

class PictureWorker {
  public:
    // A null image: the file could not be drawn; nothing: the deadline passed first.
    using Drawn = std::function<void(std::optional<QImage>)>;

    explicit PictureWorker(std::chrono::milliseconds deadline);
    // Gives up what is being drawn and waits for the threads, which end soon.
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    // Starts drawing `desktop`'s picture for a root of `root` with the
    // primary screen at `screen`, giving up any earlier drawing (whose
    // `drawn` then never runs). `drawn` runs once, from the event loop.
    void start(const DESKTOP& desktop, QSize root, QRect screen, Drawn drawn);
    // Gives up the drawing under way, if any; its `drawn` never runs.
    void giveUp();
    bool drawing() const { return current_ != nullptr; }
    // Threads still running, given up or not.
    std::size_t threads() const { return jobs_.size(); }

  private:
    struct Job {
        std::atomic<bool> givenUp{false};
        std::thread thread;
    };
    void finished(const std::shared_ptr<Job>& job, QImage image);
    void deadlinePassed();

    std::chrono::milliseconds deadline_;
    QObject context_;  // results and the deadline come back on its thread
    QTimer deadlineTimer_;
    std::shared_ptr<Job> current_;
    Drawn drawn_;
    std::vector<std::shared_ptr<Job>> jobs_;  // every thread not yet joined
};

// The deadline for drawing a picture: PENNANT_PICTURE_WAIT_MS when it is set
// to a positive number of milliseconds, else two seconds.
std::chrono::milliseconds PictureDeadline();

}  // namespace pm::x11
