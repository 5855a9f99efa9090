/*
 * Wires a set of test doubles into one services table, puts that table in force and prepares a bar
 * with a frame window and one older window in the switch list. A launch then reaches the doubles
 * through the table, and the tests read back what they recorded. After changing a pointer in
 * `services`, a test calls rewire() to put the table in force again.
 */
#include "launch_fixture.h"

#include <unistd.h>

#include <climits>

#include "support/test_items.h"

namespace pennant::test {

LaunchFixture::LaunchFixture() {
    services.windows = &windows;
    services.systemValues = &systemValues;
    services.messageBox = &boxes;
    services.dialogs = &prompts;
    services.sessions = &sessions;
    services.objects = &objects;
    services.switchList = &switchList;
    services.deferredCalls = &later;
    services.files = &files;
    rewire();
    state.bar.windows.frame = windows.newWindow();
    state.launch.startupQuiet = 0;
    state.launch.taskWaitMilliseconds = 400;
    switchList.addWindow(0x200001, "an older window");
    sessions.onStart = [this] { switchList.addWindow(nextWindow_++, "started"); };
}

LaunchFixture::~LaunchFixture() { scoped_.reset(); }

void LaunchFixture::rewire() {
    scoped_.reset();
    scoped_.emplace(services);
}

ItemPosition LaunchFixture::addItem(int menu, const std::string& name, const std::string& program,
                                    const std::string& directory, const std::string& arguments, std::int16_t flags) {
    return AddItem(state.settings, menu, {name, program, directory, arguments, flags});
}

std::string LaunchFixture::currentFolder() const {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? folder : "";
}

// A count other than one is recorded as a failure without stopping the test, so a reference must
// still come back: the last start, or an empty record when there was none.
const STARTDATA& LaunchFixture::onlyStart() const {
    static const STARTDATA none;
    EXPECT_EQ(sessions.started.size(), 1u);
    return sessions.started.empty() ? none : sessions.started.back();
}

}  // namespace pennant::test
