// A bar with its menu on the window double, the simple doubles, the real
// file service, and XDG_CONFIG_HOME pointed at a fresh temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "pm/posix/posix_files.h"
#include "pm/services.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/fake_platform.h"
#include "support/fake_windows.h"
#include "support/temp_folder.h"

namespace pennant::test {

// The bar as start-up leaves it before loading: menu entries 10, 30, the
// seven user-menu slots (saved, then blanked) and the clock item 999.
struct FakeBar {
    explicit FakeBar(FakeWindows& windows);
    void prepare(Program& state);  // screen metrics, windows, slot definitions
    FakeWindows& windows;
    FrameWindows handles;
};

// Builds the bytes of a configuration file line by line.
class IniText {
  public:
    explicit IniText(char delimiter = '\xFA', std::string lineEnd = "\n")
        : delimiter_(delimiter), lineEnd_(std::move(lineEnd)) {}
    IniText& line(const std::string& text) {
        bytes_ += text + lineEnd_;
        return *this;
    }
    IniText& number(long long value) { return line(std::to_string(value)); }
    IniText& str(const std::string& text) { return line(delimiter_ + text + delimiter_); }
    // The 20 menu colours, 1 for "not set" unless given.
    IniText& colors(const std::map<int, long long>& byIndex = {}) {
        for (int k = 0; k < MENU_COLOR_COUNT; ++k) number(byIndex.count(k) ? byIndex.at(k) : 1);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    char delimiter_;
    std::string lineEnd_;
    std::string bytes_;
};

class ConfigurationTest : public ::testing::Test {
  protected:
    ConfigurationTest();
    ~ConfigurationTest() override;

    std::string configFolder() const { return temp_ / "pennant"; }
    std::string configPath() const { return configFolder() + "/PENNANT.INI"; }
    void writeConfig(const std::string& bytes);
    std::string readConfig() const { return ReadWholeFile(configPath()); }

    // A fresh state and bar, as the next start of the program has them.
    void restart();
    FakeWindow& menuWindow() { return *windows_->window(state_->bar.windows.menu); }

    TempFolder temp_;
    std::unique_ptr<FakeWindows> windows_;
    FakeHook hook_;
    FakeSystemValues systemValues_;
    FakeMessageBox boxes_;
    pm::PosixFileService files_;
    std::unique_ptr<pm::ScopedServices> services_;
    std::unique_ptr<Program> state_;

  private:
    std::string savedConfigHome_;
    bool hadConfigHome_ = false;
};

}  // namespace pennant::test
