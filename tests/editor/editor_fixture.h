// The editor's dialogs, real and offscreen, over a real bar whose user-menu
// slots start-up has blanked; doubles where the editor meets the desktop
// (message boxes, hook library, file dialog, objects, sessions).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pm/gio/gio_desktop_entries.h"
#include "pm/posix/executable_header.h"
#include "shell/program.h"
#include "state/settings.h"
#include "support/dialog_driver.h"
#include "support/offscreen_platform.h"

namespace pennant::test {

class EditorTest : public testing::Test, protected OffscreenPlatform {
  protected:
    EditorTest();
    ~EditorTest() override;

    // Appends a menu in use with these entries ("" for a separator); each
    // item runs /usr/bin/<its name>.
    void addMenu(const std::string& name, const std::vector<std::string>& entries = {});
    std::vector<std::string> menuNames() const;
    std::vector<std::string> entryNames(int menu) const;

    // The bar slot of menu index k: whether it is in use, and its title.
    bool slotInUse(int k) const;
    std::string slotTitle(int k) const;
    // The texts of the slot's pull-down as the bar builds it when it opens.
    std::vector<std::string> openedSlot(int k) const;

    pm::gio::GioDesktopEntryService desktopEntries;  // real: drops of entries are named by them
    pm::posix::PosixAppTypeService appTypes;
    DialogDriver driver;
    Program state;
};

}  // namespace pennant::test
