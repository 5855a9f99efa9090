#include "launch_fixture.h"

#include <unistd.h>

#include <climits>

namespace pennant::test {

LaunchFixture::LaunchFixture() {
    savedFolder_ = currentFolder();
    if (chdir(programFolder.path().c_str()) != 0) ADD_FAILURE() << "cannot enter " << programFolder.path();
    services.windows = &windows;
    services.systemValues = &systemValues;
    services.messageBox = &boxes;
    services.dialogs = &prompts;
    services.sessions = &sessions;
    services.objects = &objects;
    services.switchList = &switchList;
    services.sleep = &sleep;
    services.deferredCalls = &later;
    services.files = &files;
    rewire();
    state.bar.windows.frame = windows.newWindow();
    state.launch.startupQuiet = 0;
    state.launch.taskWaitMilliseconds = 400;
    switchList.addWindow(0x200001, "an older window");
    sessions.onStart = [this] { switchList.addWindow(nextWindow_++, "started"); };
}

LaunchFixture::~LaunchFixture() {
    scoped_.reset();
    if (chdir(savedFolder_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << savedFolder_;
}

void LaunchFixture::rewire() {
    scoped_.reset();
    scoped_.emplace(services);
}

ItemPosition LaunchFixture::addItem(int menu, const std::string& name, const std::string& program,
                                    const std::string& directory, const std::string& arguments, std::int16_t flags) {
    while (state.settings.menuCount <= menu) state.settings.menus[state.settings.menuCount++].name = "Menu";
    UserMenu& userMenu = state.settings.menus[menu];
    auto item = std::make_unique<MenuItem>();
    item->name = name;
    item->program = program;
    item->directory = directory;
    item->arguments = arguments;
    item->flags = flags;
    const int index = userMenu.itemCount++;
    userMenu.items[index] = std::move(item);
    return {menu, index};
}

std::string LaunchFixture::currentFolder() const {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? folder : "";
}

const STARTDATA& LaunchFixture::onlyStart() const {
    static const STARTDATA none;
    EXPECT_EQ(sessions.started.size(), 1u);
    return sessions.started.empty() ? none : sessions.started.back();
}

}  // namespace pennant::test
