/*
 * Makes, plays and measures sound through PulseAudio's simple API. MonitorRecorder and QuietStream
 * each run one thread: the constructor waits a limited time for ready_, which the thread sets, and
 * the destructor sets stop_ and joins. WriteTone supplies a file to play, and the recorder counts
 * the loud samples that reach the sink's monitor. PrivateSink loads a null sink with pactl and
 * names it in PULSE_SINK while it lives.
 */
#include "support/sound_sink.h"

#include <gtest/gtest.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace pennant::test {

namespace {

constexpr int kRecordRate = 44100;
// A WriteTone sine peaks at 16000 and is above this for about 88% of its samples, so one second of
// it at unchanged volume counts as about 0.88 loud seconds.
constexpr int kLoud = 3000;  // of 32767

pa_simple* Connect(pa_stream_direction_t direction, const std::string& device, const char* name) {
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16NE;
    spec.rate = kRecordRate;
    spec.channels = 1;
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    // In bytes: 44100 / 50 is 882 samples, times 2 bytes each is 1764. Fields set to -1 are left
    // to the server.
    attr.tlength = kRecordRate / 50 * 2;  // 20 ms: keeps the sink's latency low
    attr.prebuf = std::uint32_t(-1);
    attr.minreq = std::uint32_t(-1);
    attr.fragsize = kRecordRate / 50 * 2;  // 20 ms reads
    return pa_simple_new(nullptr, "pennant-test", direction, device.c_str(), name, &spec, nullptr, &attr, nullptr);
}

void WaitFor(const std::atomic<bool>& flag) {
    // Gives up after about 5 seconds without telling the caller, so a thread that hangs does not
    // hang the constructor.
    for (int i = 0; i < 500 && !flag; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

std::string TestSink() {
    const char* server = std::getenv("PULSE_SERVER");
    const char* sink = std::getenv("PENNANT_TEST_SINK");
    if (!server || !*server || !sink || !*sink) return {};
    return sink;
}

void WriteTone(const std::string& path, double seconds, double frequency, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return;
    std::vector<short> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = short(16000 * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    }
    sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

// thread_ is declared after the flags, so they are initialised before the thread uses them. The
// sink name is captured by value because the thread outlives the argument.
MonitorRecorder::MonitorRecorder(const std::string& sink) : thread_([this, sink] { run(sink); }) { WaitFor(ready_); }

MonitorRecorder::~MonitorRecorder() {
    stop_ = true;
    thread_.join();
}

double MonitorRecorder::loudSeconds() const { return double(loudFrames_) / kRecordRate; }

void MonitorRecorder::run(const std::string& sink) {
    pa_simple* record = Connect(PA_STREAM_RECORD, sink + ".monitor", "monitor");
    // Set before ready_, so that connected() already holds the outcome when the constructor sees
    // ready_.
    connected_ = record != nullptr;
    ready_ = true;
    if (!record) return;
    std::vector<short> block(kRecordRate / 50);
    while (!stop_) {
        // Blocks until 882 samples, about 20 ms, have come, so stop_ is looked at once per block.
        if (pa_simple_read(record, block.data(), block.size() * sizeof(short), nullptr) != 0) break;
        for (short s : block) {
            if (std::abs(int(s)) > kLoud) ++loudFrames_;
        }
    }
    pa_simple_free(record);
}

QuietStream::QuietStream(const std::string& sink)
    : thread_([this, sink] {
          pa_simple* play = Connect(PA_STREAM_PLAYBACK, sink, "quiet");
          if (!play) {
              ready_ = true;
              return;
          }
          // Ready once the sink has come down from its idle latency of
          // seconds to this stream's few milliseconds.
          const auto settleLimit = std::chrono::steady_clock::now() + std::chrono::seconds(4);
          const std::vector<short> silence(kRecordRate / 50);
          while (!stop_) {
              if (pa_simple_write(play, silence.data(), silence.size() * sizeof(short), nullptr) != 0) break;
              // The latency is in microseconds, so the limit is 0.1 s. A failed query gives the
              // largest value and never counts as low. The 4 s limit ends before WaitFor's 5 s.
              if (!ready_ &&
                  (pa_simple_get_latency(play, nullptr) < 100000 || std::chrono::steady_clock::now() > settleLimit)) {
                  ready_ = true;
              }
          }
          // Frees the waiting constructor when a write fails before the latency has settled.
          ready_ = true;
          pa_simple_free(play);
      }) {
    WaitFor(ready_);
}

QuietStream::~QuietStream() {
    stop_ = true;
    thread_.join();
}

// Named by the process, so that two test programs do not meet in one.
PrivateSink::PrivateSink() : name_("pennant_private_" + std::to_string(getpid())) {
    const std::string command = "pactl load-module module-null-sink sink_name=" + name_ + " 2>/dev/null";
    if (FILE* out = popen(command.c_str(), "r")) {
        char line[64] = {};
        // pactl prints the index of the new module. With no output module_ stays -1, and then
        // made() is false and the destructor does nothing.
        if (std::fgets(line, sizeof line, out)) module_ = std::atoi(line);
        pclose(out);
    }
    if (module_ >= 0) setenv("PULSE_SINK", name_.c_str(), 1);
}

PrivateSink::~PrivateSink() {
    if (module_ < 0) return;
    unsetenv("PULSE_SINK");
    const std::string command = "pactl unload-module " + std::to_string(module_) + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot unload " << name_;
}

}  // namespace pennant::test
