// What our files carry for readers of the earlier format, and strings the
// earlier format could not hold.
#include <gtest/gtest.h>

#include "configuration_fixture.h"
#include "shell/apply_configuration.h"
#include "shell/save_configuration.h"
#include "state/configuration.h"

namespace pennant::test {
namespace {

using CompatTest = ConfigurationTest;

std::unique_ptr<Reminder> LaunchReminder(std::uint8_t menuIndex, std::uint8_t itemIndex) {
    auto r = std::make_unique<Reminder>();
    r->flags = REMIND_LAUNCH;
    r->menuIndex = menuIndex;
    r->itemIndex = itemIndex;
    return r;
}

TEST_F(CompatTest, LaunchOfMenuZeroSurvivesAndTheEarlierRowsKeepTheirOldForm) {
    state_->settings.reminders.count = 4;
    state_->settings.reminders.entries[0] = std::make_unique<Reminder>();
    state_->settings.reminders.entries[0]->text = "Plain";
    state_->settings.reminders.entries[1] = LaunchReminder(0, 5);
    state_->settings.reminders.entries[2] = LaunchReminder(2, 0);
    state_->settings.reminders.entries[3] = LaunchReminder(3, 4);
    state_->settings.options.popupTrigger = POPUP_BUTTON3;
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    const std::string file = readConfig();

    // The text row holds the pair as raw bytes up to the first NUL, as the
    // earlier format writes a string; the file itself holds no NUL.
    EXPECT_EQ(file.find('\0'), std::string::npos);
    EXPECT_NE(file.find("0 0 0 0 0 128\n\xFA\xFA\n"), std::string::npos);
    EXPECT_NE(file.find("0 0 0 0 0 128\n\xFA\x02\xFA\n"), std::string::npos);
    EXPECT_NE(file.find("0 0 0 0 0 128\n\xFA\x03\x04\xFA\n"), std::string::npos);
    // The hide and pop-up options, then the launch reminders: slot, menu,
    // item; then the tray's switch.
    const std::string section = "3\n1 0 5\n2 2 0\n3 3 4\n1\n";
    ASSERT_TRUE(file.ends_with("0 1\n1049\n" + section));

    restart();
    LoadAndApplyConfiguration(*state_);
    ASSERT_EQ(state_->settings.reminders.count, 4);
    EXPECT_EQ(state_->settings.reminders.entries[0]->text, "Plain");
    const std::vector<std::pair<int, int>> pairs = {{0, 5}, {2, 0}, {3, 4}};
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(state_->settings.reminders.entries[k]->menuIndex, pairs[k - 1].first) << k;
        EXPECT_EQ(state_->settings.reminders.entries[k]->itemIndex, pairs[k - 1].second) << k;
    }

    // Without the section, as a reader of the earlier format sees it: only
    // menu 0 is lost, as that format cannot hold it.
    restart();
    writeConfig(file.substr(0, file.size() - section.size()));
    LoadAndApplyConfiguration(*state_);
    ASSERT_EQ(state_->settings.reminders.count, 4);
    EXPECT_EQ(state_->settings.reminders.entries[1]->itemIndex, 0);
    EXPECT_EQ(state_->settings.reminders.entries[2]->menuIndex, 2);
    EXPECT_EQ(state_->settings.reminders.entries[3]->itemIndex, 4);
    EXPECT_EQ(state_->settings.options.popupTrigger, POPUP_BUTTON3);
}

// The tray's switch comes last: files from before it leave the tray on,
// and a file cut inside the launch reminders' rows is not read past them.
TEST_F(CompatTest, TraySwitchIsTheLastRowAndFilesWithoutItKeepTheTrayOn) {
    state_->settings.reminders.count = 1;
    state_->settings.reminders.entries[0] = LaunchReminder(1, 2);
    state_->settings.options.trayEnabled = 0;
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));
    const std::string file = readConfig();
    ASSERT_TRUE(file.ends_with("\n1\n0 1 2\n0\n")) << "launch reminders, then the switch";

    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t trayEnabled;
    };
    const std::string withoutSwitch = file.substr(0, file.size() - 2);
    const Case cases[] = {
        {"switched off", file, 0},
        {"written before the switch", withoutSwitch, 1},
        {"cut inside the launch rows", withoutSwitch.substr(0, withoutSwitch.size() - 4) + "\n0\n", 1},
    };
    for (const Case& c : cases) {
        restart();
        writeConfig(c.bytes);
        LoadAndApplyConfiguration(*state_);
        EXPECT_EQ(state_->settings.options.trayEnabled, c.trayEnabled) << c.what;
        ASSERT_EQ(state_->settings.reminders.count, 1) << c.what;
    }
}

TEST_F(CompatTest, DelimiterByteInAStringDoesNotBreakTheFile) {
    // Bytes as an older file in code page 437 could leave them; 0xFA is its middle dot.
    state_->settings.menuCount = 1;
    state_->settings.menus[0].name =
        "a\xFA"
        "b";
    state_->settings.reminders.count = 1;
    state_->settings.reminders.entries[0] = std::make_unique<Reminder>();
    state_->settings.reminders.entries[0]->text = "\xFA\xFA\xFA";
    state_->settings.reminders.entries[0]->soundFile = "/s.wav";
    state_->settings.reminders.entries[1] = LaunchReminder(250, 250);
    state_->settings.reminders.count = 2;
    state_->settings.options.popupTrigger = POPUP_BUTTON3;
    ASSERT_TRUE(SaveConfiguration(state_->settings, state_->bar.windows));

    restart();
    LoadAndApplyConfiguration(*state_);
    EXPECT_EQ(state_->settings.menus[0].name, "a\u00B7b");
    ASSERT_EQ(state_->settings.reminders.count, 2);
    EXPECT_EQ(state_->settings.reminders.entries[0]->text, "\u00B7\u00B7\u00B7");
    EXPECT_EQ(state_->settings.reminders.entries[0]->soundFile, "/s.wav");
    EXPECT_EQ(state_->settings.reminders.entries[1]->menuIndex, 250);
    EXPECT_EQ(state_->settings.options.popupTrigger, POPUP_BUTTON3);
}

}  // namespace
}  // namespace pennant::test
