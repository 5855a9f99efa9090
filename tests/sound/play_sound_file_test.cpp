// PlaySoundFile through the real player into the test sound server's null
// sink, and against servers that are gone or hung.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "clock/sound_player.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "shell/program.h"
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

    std::filesystem::path folder;
    test::RecordingWindows windows;
    pm::sound::PulseSoundService player;
    test::FakeMessageBox boxes;
    Program state;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(PlaySoundFileTest, PlaysTheWholeSoundIntoTheSinkBeforeReturning) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.2, 440);
    test::QuietStream keepAwake(sink);
    test::MonitorRecorder monitor(sink);
    ASSERT_TRUE(monitor.connected());

    const auto start = Clock::now();
    PlaySoundFile(state.bar.windows.frame, tone.c_str());
    const double took = SecondsSince(start);
    const double heardWhenReturned = monitor.loudSeconds();

    EXPECT_GT(took, 1.0) << "returned before the sound could have played";
    EXPECT_LT(took, 3.0);
    // The monitor's own reading lags what the sink has played by a few
    // hundred milliseconds on a loaded machine.
    EXPECT_GT(heardWhenReturned, 0.6) << "too little of the tone reached the sink";
    EXPECT_TRUE(boxes.alarms.empty());
    EXPECT_EQ(windows.pointers, (std::vector<LONG>{SPTR_WAIT, SPTR_ARROW}));
}

// Nothing else of the program runs under a sound: no timer (so no second
// tick and no second sound), while posted work such as repaints goes on.
TEST_F(PlaySoundFileTest, TimersWaitUntilTheSoundIsOver) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 0.5, 660);

    bool playing = true;
    bool timerFiredWhilePlaying = false;
    bool postedRanWhilePlaying = false;
    QTimer::singleShot(50ms, [&] { timerFiredWhilePlaying = playing; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { postedRanWhilePlaying = playing; }, Qt::QueuedConnection);
    PlaySoundFile(state.bar.windows.frame, tone.c_str());
    playing = false;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_FALSE(timerFiredWhilePlaying);
    EXPECT_TRUE(postedRanWhilePlaying);
}

TEST_F(PlaySoundFileTest, NoServerGivesTheAlarmAtOnce) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    ServerOverride gone("unix:" + File("no-server-here"));

    const auto start = Clock::now();
    PlaySoundFile(state.bar.windows.frame, tone.c_str());
    EXPECT_LT(SecondsSince(start), 1.0);
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
    EXPECT_EQ(windows.pointers, (std::vector<LONG>{SPTR_WAIT, SPTR_ARROW}));
}

// A server that takes the connection and never answers is given up on.
TEST_F(PlaySoundFileTest, HungServerIsGivenUpOnAfterTheConnectTimeout) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    std::optional<HungServer> hung(File("hung.socket"));

    const auto start = Clock::now();
    PlaySoundFile(state.bar.windows.frame, tone.c_str());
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
// next one does not add another, however many chimes come.
TEST_F(PlaySoundFileTest, HungServerHoldsOneConnectAtATime) {
    const std::string tone = File("tone.wav");
    test::WriteTone(tone, 1.0, 440);
    std::optional<HungServer> hung(File("hung.socket"));

    PlaySoundFile(state.bar.windows.frame, tone.c_str());
    const int afterFirst = ThreadCount();
    for (int chime = 0; chime < 3; ++chime) PlaySoundFile(state.bar.windows.frame, tone.c_str());
    const int afterMore = ThreadCount();
    hung.reset();

    EXPECT_EQ(afterMore, afterFirst);
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>(4, WA_NOTE));
}

TEST_F(PlaySoundFileTest, FileThatCannotBeReadIsSilent) {
    std::ofstream(File("not-a-sound.wav")) << "plain text, no RIFF header\n";
    // A pipe nobody writes to would hold an open for reading up for ever.
    ASSERT_EQ(mkfifo(File("pipe.wav").c_str(), 0600), 0);
    for (const std::string& path : {File("missing.wav"), File("not-a-sound.wav"), folder.string(), File("pipe.wav")}) {
        SCOPED_TRACE(path);
        boxes.alarms.clear();
        const auto start = Clock::now();
        PlaySoundFile(state.bar.windows.frame, path.c_str());
        EXPECT_LT(SecondsSince(start), 1.0);
        EXPECT_TRUE(boxes.alarms.empty());
    }
}

}  // namespace
}  // namespace pennant
