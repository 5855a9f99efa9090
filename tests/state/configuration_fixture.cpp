/*
 * Builds a fake bar menu and gives a test as many starts of the program as it asks for. The
 * constructor saves XDG_CONFIG_HOME and redirects it before the first restart, and the destructor
 * puts it back. A restart swaps in new windows, services and state but leaves the temporary folder
 * alone, so a file written before it is there for the next load.
 */
#include "configuration_fixture.h"

#include <sys/stat.h>

#include <cstdlib>

#include "shell/program.h"

namespace pennant::test {

FakeBar::FakeBar(FakeWindows& w) : windows(w) {
    handles = windows.createStdWindow("Pennant", nullptr, 1);
    const HWND menu = handles.menu;
    windows.addMenuEntry(menu, 10, "~Pennant", MIS_TEXT, 0, windows.newMenu());
    windows.addMenuEntry(menu, 30, "~Task List", MIS_TEXT, 0, windows.newMenu());
    for (int m = 0; m < MAX_MENUS; ++m) {
        const HWND pulldown = windows.newMenu();
        windows.addMenuEntry(pulldown, USHORT(MenuCommandId(m) + 1), "");
        windows.addMenuEntry(menu, MenuCommandId(m), "Menu " + std::to_string(m + 1), MIS_TEXT, 0, pulldown);
    }
    windows.addMenuEntry(menu, 999, "", MIS_BUTTONSEPARATOR);
}

void FakeBar::prepare(Program& state) {
    state.bar.metrics.screenWidth = 1024 + 2;
    state.bar.metrics.screenHeight = 768;
    state.bar.metrics.barHeight = state.bar.metrics.defaultBarHeight = 20 + 2;
    state.bar.windows = handles;
    for (int m = 0; m < MAX_MENUS; ++m) {
        const auto definition = windows.queryMenuItem(handles.menu, MenuCommandId(m), true);
        // The definition has to be saved before the slot is blanked, because setMenuItem
        // overwrites the style, attribute and pull-down that a loaded menu needs back.
        state.bar.slotDefinitions[m] = *definition;
        MENUITEM blank = *definition;
        blank.afStyle = MIS_STATIC;
        blank.afAttribute = MIA_DISABLED;
        blank.hwndSubMenu = NULLHANDLE;
        windows.setMenuItem(handles.menu, blank, true);
        windows.setMenuItemText(handles.menu, MenuCommandId(m), "");
    }
}

ConfigurationTest::ConfigurationTest() {
    if (const char* home = std::getenv("XDG_CONFIG_HOME")) {
        hadConfigHome_ = true;
        savedConfigHome_ = home;
    }
    setenv("XDG_CONFIG_HOME", temp_.path().c_str(), 1);
    restart();
}

ConfigurationTest::~ConfigurationTest() {
    services_.reset();
    if (hadConfigHome_)
        setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

void ConfigurationTest::restart() {
    // The services hold a raw pointer to the window double, so they are dropped before windows_ is
    // replaced.
    services_.reset();
    windows_ = std::make_unique<FakeWindows>();
    hook_.calls.clear();
    boxes_.shown.clear();
    pm::Services services;
    services.windows = windows_.get();
    services.hook = &hook_;
    services.systemValues = &systemValues_;
    services.messageBox = &boxes_;
    services.files = &files_;
    services_ = std::make_unique<pm::ScopedServices>(services);
    state_ = std::make_unique<Program>();
    FakeBar bar(*windows_);
    bar.prepare(*state_);
}

void ConfigurationTest::writeConfig(const std::string& bytes) {
    // On a second call the folder already exists; mkdir then fails without harm and the file is
    // simply written again.
    mkdir(configFolder().c_str(), 0700);
    WriteWholeFile(configPath(), bytes);
}

}  // namespace pennant::test
