// PlaySoundFile's answers to the paths and to what the player reports.
#include "clock/sound_player.h"

#include <gtest/gtest.h>

#include "pm/services.h"
#include "shell/program.h"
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
    }

    test::RecordingWindows windows;
    test::FakeSound sound;
    test::FakeMessageBox boxes;
    Program state;

  private:
    pm::Services services_;
    std::optional<pm::ScopedServices> scoped_;
};

TEST_F(SoundPlayerTest, NullPathDoesNothing) {
    PlaySoundFile(state.bar.windows.frame, nullptr);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(boxes.alarms.empty());
    EXPECT_TRUE(windows.pointers.empty());
}

TEST_F(SoundPlayerTest, EmptyPathSoundsTheNoteAlarmInstead) {
    PlaySoundFile(state.bar.windows.frame, "");
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(boxes.alarms, std::vector<ULONG>{WA_NOTE});
    EXPECT_TRUE(windows.pointers.empty());
}

TEST_F(SoundPlayerTest, PlaysUnderTheWaitPointerAndAlarmsOnlyWithoutAServer) {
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
        windows.pointers.clear();
        PlaySoundFile(state.bar.windows.frame, "/tmp/a bell's sound.wav");
        EXPECT_EQ(sound.played, std::vector<std::string>{"/tmp/a bell's sound.wav"});
        EXPECT_EQ(windows.pointers, (std::vector<LONG>{SPTR_WAIT, SPTR_ARROW}));
        EXPECT_EQ(boxes.alarms.size(), c.alarm ? 1u : 0u);
    }
}

}  // namespace
}  // namespace pennant
