// A bar for launch tests: every service a launch meets is a double except
// where a test swaps in a real one, the current folder is a fresh program
// folder, and each start makes a new window appear in the switch list. Time
// passes (for the launches still waiting) only when a test moves `later`.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "pm/services.h"
#include "scripted_prompts.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/fake_deferred_calls.h"
#include "support/fake_launch.h"
#include "support/fake_platform.h"
#include "support/fake_windows.h"
#include "support/program_folder_files.h"
#include "support/temp_folder.h"

namespace pennant::test {

class LaunchFixture : public testing::Test {
  protected:
    LaunchFixture();
    ~LaunchFixture() override;

    // Appends an item to user menu `menu` (making the menus up to it) and
    // returns its position.
    ItemPosition addItem(int menu, const std::string& name, const std::string& program,
                         const std::string& directory = {}, const std::string& arguments = {},
                         std::int16_t flags = ITEM_PM);
    // Every service as wired now, for a test that swaps one.
    void rewire();
    std::string currentFolder() const;
    const STARTDATA& onlyStart() const;

    TempFolder programFolder;
    FakeWindows windows;
    FakeSystemValues systemValues;
    FakeMessageBox boxes;
    ScriptedPrompts prompts{windows};
    FakeSessions sessions;
    FakeObjects objects;
    ScriptedSwitchList switchList;
    FakeDeferredCalls later;
    ProgramFolderFiles files{programFolder.path()};
    pm::Services services;
    Program state;

  private:
    std::optional<pm::ScopedServices> scoped_;
    HWND nextWindow_ = 0x400001;
};

}  // namespace pennant::test
