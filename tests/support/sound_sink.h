// What the sound tests need around the player: a tone file, a recorder on
// the null sink's monitor, and a quiet stream that keeps the sink running
// (an idle null sink adds about 2 s before a drain returns).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace pennant::test {

// The sink of the test sound server, or empty when there is none.
std::string TestSink();

// Writes a 16-bit mono WAV of a sine tone.
void WriteTone(const std::string& path, double seconds, double frequency, int rate = 44100);

// Records the monitor of `sink` on a thread and counts the loud frames.
class MonitorRecorder {
  public:
    explicit MonitorRecorder(const std::string& sink);
    ~MonitorRecorder();
    bool connected() const { return connected_; }
    // Seconds of sound louder than a whisper heard so far.
    double loudSeconds() const;

  private:
    void run(const std::string& sink);

    std::atomic<bool> stop_{false};
    std::atomic<bool> connected_{false};
    std::atomic<std::int64_t> loudFrames_{0};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

// Plays silence into `sink` until destroyed.
class QuietStream {
  public:
    explicit QuietStream(const std::string& sink);
    ~QuietStream();

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> ready_{false};
    std::thread thread_;
};

// A null sink of the test's own, the default for the process's streams
// while it lives: the other sound tests play into the shared one meanwhile.
class PrivateSink {
  public:
    PrivateSink();
    ~PrivateSink();
    PrivateSink(const PrivateSink&) = delete;
    PrivateSink& operator=(const PrivateSink&) = delete;
    bool made() const { return module_ >= 0; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    int module_ = -1;
};

}  // namespace pennant::test
