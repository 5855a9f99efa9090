// Under a sound the program goes on taking input: a click that comes while
// the chime plays reaches its button at once, while the sound goes on.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWindow>
#include <atomic>
#include <optional>
#include <thread>

#include "clock/sound_player.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "support/fake_platform.h"
#include "support/recording_windows.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant {
namespace {

using namespace std::chrono_literals;

constexpr HWND kNotify = 0x77;

TEST(SoundUnderX11, ClickDuringTheSoundIsAnsweredWhileItPlays) {
    PENNANT_REQUIRE_X11();
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    test::TempFolder folder;
    const std::string tone = folder / "tone.wav";
    test::WriteTone(tone, 2.0, 440);

    test::RecordingWindows windows;
    pm::sound::PulseSoundService player;
    test::FakeMessageBox boxes;
    pm::Services services;
    services.windows = &windows;
    services.sound = &player;
    services.messageBox = &boxes;
    pm::ScopedServices scoped(services);

    QPushButton button("Press me");
    button.setGeometry(200, 200, 200, 80);
    button.show();
    ASSERT_TRUE(test::WaitUntil([&] { return button.isVisible() && button.windowHandle()->isExposed(); }));
    test::RunEventsFor(200ms);
    const QPoint centre = button.mapToGlobal(button.rect().center());

    // A person clicks once the chime is heard. The sink's monitor tells
    // whether the sound was still going when the X server had the click.
    test::MonitorRecorder monitor(sink);
    ASSERT_TRUE(monitor.connected());
    int clicks = 0;
    double heardAtClick = -1;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        heardAtClick = monitor.loudSeconds();
    });
    std::atomic<double> heardBeforeClick{-1};
    std::thread person([&] {
        const auto limit = std::chrono::steady_clock::now() + 3s;
        while (monitor.loudSeconds() < 0.2 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(10ms);
        }
        test::XProbe own;
        own.movePointer(centre.x(), centre.y());
        own.button(1, true);
        own.button(1, false);
        own.sync();
        heardBeforeClick = monitor.loudSeconds();
    });
    const ULONG sound = PlaySoundFile(kNotify, tone.c_str());
    EXPECT_NE(sound, 0u);
    test::WaitUntil([&] { return clicks > 0; }, 3s);
    person.join();
    const bool ended = [&] {
        for (const auto& post : windows.posts) {
            if (post.msg == MM_MCINOTIFY && post.mp1 == sound) return true;
        }
        return false;
    }();
    test::WaitUntil([&] { return !windows.posts.empty(); }, 5s);

    ASSERT_GE(heardBeforeClick, 0.2) << "the click came before the sound was heard";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ended) << "the click was answered only once the sound was over";
    // The sound was not over when the button had the click.
    EXPECT_GT(monitor.loudSeconds() - heardAtClick, 0.5);
    EXPECT_TRUE(boxes.alarms.empty());
}

}  // namespace
}  // namespace pennant
