// The sound backend as the program reaches it: a module loaded on the first
// sound. Without the module a chime is the alarm, as without a server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <optional>

#include "clock/sound_player.h"
#include "pm/posix/sound_module_service.h"
#include "pm/qt/qt_deferred_calls.h"
#include "pm/services.h"
#include "support/fake_platform.h"
#include "support/program_folder_files.h"
#include "support/recording_windows.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"

namespace pennant {
namespace {

class SoundModuleTest : public testing::Test {
  protected:
    void wire(pm::SoundService& sound) {
        pm::Services services;
        services.files = &files;
        services.windows = &windows;
        services.sound = &sound;
        services.messageBox = &boxes;
        services.deferredCalls = &deferredCalls;
        scoped_.emplace(services);
    }
    // Runs the event loop until `count` sounds have ended, a few seconds at most.
    void runUntilEnded(std::size_t count) {
        QElapsedTimer clock;
        clock.start();
        while (windows.posts.size() < count && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    std::string file(const std::string& name) const { return folder / name; }

    test::TempFolder folder;
    test::ProgramFolderFiles files{folder.path()};
    test::RecordingWindows windows;
    test::FakeMessageBox boxes;
    pm::qt::QtDeferredCalls deferredCalls;

  private:
    std::optional<pm::ScopedServices> scoped_;
};

constexpr HWND kNotify = 0x77;
const std::string kBuiltModule = pm::posix::SoundModuleService::ModuleBeside(PENNANT_BUILD_DIR "/bin");

TEST_F(SoundModuleTest, ModuleBesideTheProgramPlaysIntoTheSink) {
    ASSERT_TRUE(std::filesystem::exists(kBuiltModule)) << kBuiltModule;
    pm::posix::SoundModuleService sound(kBuiltModule);
    wire(sound);
    // A file that is no sound is silent: the module was there to say so.
    std::ofstream(file("text.wav")) << "no RIFF here\n";
    PlaySoundFile(kNotify, file("text.wav").c_str());
    runUntilEnded(1);
    ASSERT_EQ(windows.posts.size(), 1u);
    EXPECT_EQ(pm::SoundOutcome(windows.posts[0].mp2), pm::SoundOutcome::NotPlayable);
    EXPECT_TRUE(boxes.alarms.empty());

    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    const std::string tone = file("tone.wav");
    test::WriteTone(tone, 0.6, 440);
    test::QuietStream keepAwake(sink);
    test::MonitorRecorder monitor(sink);
    ASSERT_TRUE(monitor.connected());
    PlaySoundFile(kNotify, tone.c_str());
    runUntilEnded(2);
    EXPECT_GT(monitor.loudSeconds(), 0.3);
    EXPECT_TRUE(boxes.alarms.empty());
}

// A sound named without a folder (as PENNANT.INI may hold one) is the file in
// the program's folder, whatever folder the bar was started from.
TEST_F(SoundModuleTest, ABareNameIsTheFileInTheProgramsFolder) {
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    ASSERT_NE(std::filesystem::current_path(), std::filesystem::path(folder.path()));
    pm::posix::SoundModuleService sound(kBuiltModule);
    wire(sound);
    test::WriteTone(file("bell.wav"), 0.2, 440);
    test::QuietStream keepAwake(sink);
    PlaySoundFile(kNotify, "bell.wav");
    runUntilEnded(1);
    ASSERT_EQ(windows.posts.size(), 1u);
    EXPECT_EQ(pm::SoundOutcome(windows.posts[0].mp2), pm::SoundOutcome::Played);
}

TEST_F(SoundModuleTest, MissingModuleSoundsTheAlarmEachTime) {
    pm::posix::SoundModuleService sound(file("pennant-sound.so"));
    wire(sound);
    const std::string tone = file("tone.wav");
    test::WriteTone(tone, 0.2, 440);
    PlaySoundFile(kNotify, tone.c_str());
    const ULONG stopped = PlaySoundFile(kNotify, tone.c_str());
    PlaySoundFile(kNotify, tone.c_str());
    StopSoundFile(stopped);
    EXPECT_TRUE(boxes.alarms.empty()) << "the alarm came within the call";
    runUntilEnded(2);
    EXPECT_EQ(boxes.alarms, (std::vector<ULONG>{WA_NOTE, WA_NOTE}));
    EXPECT_EQ(windows.posts.size(), 2u);
}

}  // namespace
}  // namespace pennant
