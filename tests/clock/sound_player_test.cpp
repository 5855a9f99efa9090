// PlaySoundFile's answers to the paths and to what the player reports: it
// returns at once, and what the sound's end brings (the alarm, the notice to
// the window that asked) comes when the player says the sound is over.
#include "clock/sound_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "pm/services.h"
#include "support/fake_clock_services.h"
#include "support/fake_platform.h"
#include "support/recording_windows.h"

namespace pennant {
namespace {

class SoundPlayerTest : public testing::Test {
  protected:
    SoundPlayerTest() {
        services_.windows = &windows;
        services_.sound = &sound;
        services_.messageBox = &boxes;
        scoped_.emplace(services_);
        sound.hold = true;
    }

    test::RecordingWindows windows;
    test::FakeSound sound;
    test::FakeMessageBox boxes;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(SoundPlayerTest, NullPathDoesNothing) {
    EXPECT_EQ(PlaySoundFile(0x77, nullptr), 0u);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(boxes.alarms.empty());
    EXPECT_TRUE(windows.posts.empty());
}

TEST_F(SoundPlayerTest, EmptyPathSoundsTheNoteAlarmInstead) {
    EXPECT_EQ(PlaySoundFile(0x77, ""), 0u);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
    EXPECT_TRUE(windows.posts.empty());
}

TEST_F(SoundPlayerTest, EndOfTheSoundAlarmsOnlyWithoutAServerAndTellsTheWindow) {
    struct {
        pm::SoundOutcome outcome;
        bool alarm;
    } const cases[] = {
        {pm::SoundOutcome::Played, false},
        {pm::SoundOutcome::NotPlayable, false},
        {pm::SoundOutcome::NoSoundServer, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        sound.outcome = c.outcome;
        sound.played.clear();
        boxes.alarms.clear();
        windows.posts.clear();
        const ULONG id = PlaySoundFile(0x77, "/tmp/a bell's sound.wav");
        EXPECT_NE(id, 0u);
        EXPECT_EQ(sound.played, std::vector<std::string>{"/tmp/a bell's sound.wav"});
        // Still playing: nothing has happened yet.
        EXPECT_TRUE(boxes.alarms.empty());
        EXPECT_TRUE(windows.posts.empty());

        sound.endSounds();
        EXPECT_EQ(boxes.alarms.size(), c.alarm ? 1u : 0u);
        ASSERT_EQ(windows.posts.size(), 1u);
        EXPECT_EQ(windows.posts[0].hwnd, HWND(0x77));
        EXPECT_EQ(windows.posts[0].msg, MM_MCINOTIFY);
        EXPECT_EQ(LONGFROMMP(windows.posts[0].mp1), id);
        EXPECT_EQ(LONGFROMMP(windows.posts[0].mp2), ULONG(c.outcome));
    }
}

TEST_F(SoundPlayerTest, StoppedSoundTellsNobody) {
    const ULONG id = PlaySoundFile(0x77, "/tmp/long.wav");
    StopSoundFile(id);
    EXPECT_EQ(sound.stopped, std::vector<ULONG>{id});
    sound.endSounds();
    EXPECT_TRUE(windows.posts.empty());
    // Nothing to stop: no call reaches the player.
    StopSoundFile(0);
    EXPECT_EQ(sound.stopped.size(), 1u);
}

}  // namespace
}  // namespace pennant
