// PlaySoundFile through the real player into the test sound server's null
// sink, and against servers that are gone or hung: it returns at once, the
// program's thread goes on meanwhile, and the end of each sound is told.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "clock/sound_player.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "support/fake_platform.h"
#include "support/recording_windows.h"
#include "support/sound_sink.h"
#include "support/test_environment.h"

namespace pennant {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Points the sound client at another server for one test.
class ServerOverride {
  public:
    explicit ServerOverride(const std::string& server) {
        if (const char* old = std::getenv("PULSE_SERVER")) saved_ = old;
        setenv("PULSE_SERVER", server.c_str(), 1);
    }
    ~ServerOverride() {
        if (saved_) {
            setenv("PULSE_SERVER", saved_->c_str(), 1);
        } else {
            unsetenv("PULSE_SERVER");
        }
    }

  private:
    std::optional<std::string> saved_;
};

// A sound server that takes connections and never answers them; the
// sound client is pointed at it while it lives.
class HungServer {
  public:
    explicit HungServer(const std::string& socketPath) : override_("unix:" + socketPath) {
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 16), 0);
    }
    ~HungServer() { close(listener_); }
    HungServer(const HungServer&) = delete;
    HungServer& operator=(const HungServer&) = delete;

  private:
    ServerOverride override_;
    int listener_ = -1;
};

class PlaySoundFileTest : public testing::Test {
  protected:
    PlaySoundFileTest() : player(1500ms) {
        char pattern[] = "/tmp/pennant-sound-XXXXXX";
        folder = mkdtemp(pattern);
        services_.windows = &windows;
        services_.sound = &player;
        services_.messageBox = &boxes;
        scoped_.emplace(services_);
    }
    ~PlaySoundFileTest() override { std::filesystem::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    // The ends told so far (to window kNotify), in order.
    std::vector<pm::SoundOutcome> Ends() const {
        std::vector<pm::SoundOutcome> ends;
        for (const auto& post : windows.posts) {
            if (post.hwnd == kNotify && post.msg == MM_MCINOTIFY) ends.push_back(pm::SoundOutcome(post.mp2));
        }
        return ends;
    }
    // Runs the event loop until `count` ends were told, `limit` at most;
    // the seconds that took.
    double RunUntilEnds(std::size_t count, std::chrono::milliseconds limit = 8s) {
        const auto start = Clock::now();
        while (Ends().size() < count && Clock::now() - start < limit) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return SecondsSince(start);
    }

    static constexpr HWND kNotify = 0x77;
    std::filesystem::path folder;
    test::RecordingWindows windows;
    pm::sound::PulseSoundService player;
    test::FakeMessageBox boxes;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(PlaySoundFileTest, ReturnsAtOnceAndTellsTheEndOnceTheWholeSoundWasPlayed) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.2, 440);
    test::QuietStream keepAwake(sink);
    test::MonitorRecorder monitor(sink);
    ASSERT_TRUE(monitor.connected());

    const auto start = Clock::now();
    EXPECT_NE(PlaySoundFile(kNotify, tone.c_str()), 0u);
    EXPECT_LT(SecondsSince(start), 0.5) << "the call waited for the sound";
    RunUntilEnds(1);
    const double took = SecondsSince(start);
    const double heardWhenEnded = monitor.loudSeconds();

    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>{pm::SoundOutcome::Played});
    EXPECT_GT(took, 1.0) << "the end was told before the sound could have played";
    EXPECT_LT(took, 3.0);
    // The monitor's own reading lags what the sink has played by a few
    // hundred milliseconds on a loaded machine.
    EXPECT_GT(heardWhenEnded, 0.6) << "too little of the tone reached the sink";
    EXPECT_TRUE(boxes.alarms.empty());
    EXPECT_TRUE(windows.pointers.empty()) << "no wait pointer: the bar answers";
}

// The rest of the program goes on under a sound: timers (the next tick),
// posted work and repaints alike.
TEST_F(PlaySoundFileTest, TimersAndPostedWorkRunWhileTheSoundPlays) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 0.8, 660);

    bool timerFiredWhilePlaying = false;
    bool postedRanWhilePlaying = false;
    PlaySoundFile(kNotify, tone.c_str());
    QTimer::singleShot(50ms, [&] { timerFiredWhilePlaying = Ends().empty(); });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { postedRanWhilePlaying = Ends().empty(); }, Qt::QueuedConnection);
    RunUntilEnds(1);

    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>{pm::SoundOutcome::Played});
    EXPECT_TRUE(timerFiredWhilePlaying);
    EXPECT_TRUE(postedRanWhilePlaying);
}

// Two sounds asked for together never sound together: the second starts
// once the first is over.
TEST_F(PlaySoundFileTest, SecondSoundWaitsForTheFirst) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 0.6, 440);
    test::QuietStream keepAwake(sink);

    const auto start = Clock::now();
    PlaySoundFile(kNotify, tone.c_str());
    PlaySoundFile(kNotify, tone.c_str());
    const double first = RunUntilEnds(1);
    RunUntilEnds(2);
    const double second = SecondsSince(start);

    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>(2, pm::SoundOutcome::Played));
    EXPECT_GT(second - first, 0.5) << "the second sound played over the first";
}

TEST_F(PlaySoundFileTest, StoppedSoundFallsSilentAtOnce) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    // Of its own: another test's sound must not be taken for the song's.
    const test::PrivateSink own;
    ASSERT_TRUE(own.made());
    const std::string song = File("song.wav");
    test::WriteTone(song, 20.0, 330);
    test::QuietStream keepAwake(own.name());
    test::MonitorRecorder monitor(own.name());
    ASSERT_TRUE(monitor.connected());

    const ULONG id = PlaySoundFile(kNotify, song.c_str());
    QElapsedTimer clock;
    clock.start();
    while (monitor.loudSeconds() < 0.3 && clock.elapsed() < 5000) QCoreApplication::processEvents();
    ASSERT_GE(monitor.loudSeconds(), 0.3) << "the song was not heard";
    StopSoundFile(id);
    // What was already on its way to the sink may still be heard.
    RunUntilEnds(1, 600ms);
    const double afterStop = monitor.loudSeconds();
    RunUntilEnds(1, 1500ms);
    EXPECT_LT(monitor.loudSeconds() - afterStop, 0.05) << "the song went on after the stop";
    EXPECT_TRUE(Ends().empty()) << "a stopped sound's end is told to nobody";

    // The next sound is not held up by the stopped one.
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 0.3, 440);
    PlaySoundFile(kNotify, tone.c_str());
    EXPECT_LT(RunUntilEnds(1), 2.5);
    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>{pm::SoundOutcome::Played});
}

TEST_F(PlaySoundFileTest, NoServerGivesTheAlarmAtOnce) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    ServerOverride gone("unix:" + File("no-server-here"));

    const auto start = Clock::now();
    PlaySoundFile(kNotify, tone.c_str());
    RunUntilEnds(1);
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>{pm::SoundOutcome::NoSoundServer});
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
}

// A server that takes the connection and never answers is given up on.
TEST_F(PlaySoundFileTest, HungServerIsGivenUpOnAfterTheConnectTimeout) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    std::optional<HungServer> hung(File("hung.socket"));

    const auto start = Clock::now();
    PlaySoundFile(kNotify, tone.c_str());
    EXPECT_LT(SecondsSince(start), 0.5);
    RunUntilEnds(1);
    const double took = SecondsSince(start);
    hung.reset();

    EXPECT_GT(took, 1.2);
    EXPECT_LT(took, 4.0);
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
}

int ThreadCount() {
    return int(
        std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator()));
}

// Each chime given up on a hung server leaves its connect waiting; the
// next ones do not add another, however many chimes come, and each of them
// still gives the alarm.
TEST_F(PlaySoundFileTest, HungServerHoldsOneConnectAtATime) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    std::optional<HungServer> hung(File("hung.socket"));

    PlaySoundFile(kNotify, tone.c_str());
    RunUntilEnds(1);
    const int afterFirst = ThreadCount();
    for (int chime = 0; chime < 3; ++chime) PlaySoundFile(kNotify, tone.c_str());
    RunUntilEnds(4);
    const int afterMore = ThreadCount();
    hung.reset();

    EXPECT_EQ(afterMore, afterFirst);
    EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>(4, pm::SoundOutcome::NoSoundServer));
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>(4, WA_NOTE));
}

TEST_F(PlaySoundFileTest, FileThatCannotBeReadIsSilent) {
    std::ofstream(File("not-a-sound.wav")) << "plain text, no RIFF header\n";
    // A pipe nobody writes to would hold an open for reading up for ever.
    ASSERT_EQ(mkfifo(File("pipe.wav").c_str(), 0600), 0);
    for (const std::string& path : {File("missing.wav"), File("not-a-sound.wav"), folder.string(), File("pipe.wav")}) {
        SCOPED_TRACE(path);
        boxes.alarms.clear();
        windows.posts.clear();
        const auto start = Clock::now();
        PlaySoundFile(kNotify, path.c_str());
        RunUntilEnds(1);
        EXPECT_LT(SecondsSince(start), 1.0);
        EXPECT_EQ(Ends(), std::vector<pm::SoundOutcome>{pm::SoundOutcome::NotPlayable});
        EXPECT_TRUE(boxes.alarms.empty());
    }
}

}  // namespace
}  // namespace pennant
