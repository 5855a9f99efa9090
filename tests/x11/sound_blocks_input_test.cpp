// Under a sound the program takes no input: a click that comes while the
// chime plays reaches its button only once the sound is over.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWindow>
#include <atomic>
#include <optional>
#include <thread>

#include "clock/sound_player.h"
#include "pm/services.h"
#include "pm/sound/pulse_sound_service.h"
#include "shell/program.h"
#include "support/fake_platform.h"
#include "support/recording_windows.h"
#include "support/sound_sink.h"
#include "support/temp_folder.h"
#include "support/test_environment.h"
#include "x11/x11_probe.h"

namespace pennant {
namespace {

using namespace std::chrono_literals;

// Two threads take part: this one plays the sound and handles Qt's events, while the other listens
// to the sink and clicks through the X server. A click counted while playing is set means that
// events were handled inside PlaySoundFile.
TEST(SoundUnderX11, ClickDuringTheSoundWaitsUntilItIsOver) {
    PENNANT_REQUIRE_X11();
    const std::string sink = test::TestSink();
    PENNANT_REQUIRE_SERVICE(!sink.empty(), "no test sound server (PULSE_SERVER, PENNANT_TEST_SINK)");
    test::TempFolder folder;
    const std::string tone = folder / "tone.wav";
    test::WriteTone(tone, 1.0, 440);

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

    std::atomic<bool> playing{false};
    int clicks = 0;
    int clicksWhilePlaying = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        ++clicks;
        if (playing) ++clicksWhilePlaying;
    });

    // A person clicks once the chime is heard. The sink's monitor tells
    // whether the sound was still going when the X server had the click.
    test::MonitorRecorder monitor(sink);
    ASSERT_TRUE(monitor.connected());
    std::atomic<double> heardBeforeClick{-1};
    std::thread person([&] {
        // The limit lets the thread finish even if nothing is ever heard. It then clicks anyway,
        // and the check for 0.2 seconds below reports the silence.
        const auto limit = std::chrono::steady_clock::now() + 3s;
        while (monitor.loudSeconds() < 0.2 && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(10ms);
        }
        // The thread opens an X connection of its own, apart from the one Qt uses.
        test::XProbe own;
        own.movePointer(centre.x(), centre.y());
        own.button(1, true);
        own.button(1, false);
        own.sync();
        // Read after the sync, when the X server has already handled the click, so it tells how
        // much of the tone had been heard by then.
        heardBeforeClick = monitor.loudSeconds();
    });
    Program state;
    playing = true;
    PlaySoundFile(state.bar.windows.frame, tone.c_str());
    playing = false;
    // Joined before the next ASSERT, which may return from the test: destroying a thread that is
    // still joinable ends the whole process.
    person.join();
    // Events run again here, and this is where the click that was held back reaches the button.
    test::WaitUntil([&] { return clicks > 0; }, 2s);

    ASSERT_GE(heardBeforeClick, 0.2) << "the click came before the sound was heard";
    // The tone lasts 1.0 second. A click at 0.25 seconds leaves about 0.75 to be heard, well over
    // the 0.3 asked for; a click after the end would leave nothing.
    EXPECT_GT(monitor.loudSeconds() - heardBeforeClick, 0.3) << "the sound was over before the click";
    EXPECT_EQ(clicksWhilePlaying, 0);
    EXPECT_EQ(clicks, 1) << "the click should be kept for after the sound";
    EXPECT_TRUE(boxes.alarms.empty());
}

}  // namespace
}  // namespace pennant
