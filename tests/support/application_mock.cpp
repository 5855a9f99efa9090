/*
 * Runs a python-dbusmock template on a private bus and points this process at that bus through the
 * environment. The mock writes each call to a log file, which waitForCalls polls until the wanted
 * method appears.
 */
#include "support/application_mock.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace pennant::test {
namespace {

// For example, "org.example.My-App" becomes "/org/example/My_App", as object paths allow no dots
// or dashes.
std::string ObjectPath(const std::string& appId) {
    std::string path = "/" + appId;
    for (char& c : path) {
        if (c == '.') c = '/';
        if (c == '-') c = '_';
    }
    return path;
}

std::string Template(const std::string& appId) {
    return "BUS_NAME = '" + appId + "'\nMAIN_OBJ = '" + ObjectPath(appId) +
           "'\nMAIN_IFACE = 'org.freedesktop.Application'\nSYSTEM_BUS = False\n\n"
           "def load(mock, parameters):\n"
           "    mock.AddMethods(MAIN_IFACE, [\n"
           "        ('Activate', 'a{sv}', '', ''),\n"
           "        ('Open', 'asa{sv}', '', ''),\n"
           "        ('ActivateAction', 'sava{sv}', '', ''),\n"
           "    ])\n";
}

}  // namespace

// The template must be on disk before the mock starts, since the mock is given its path.
ApplicationMock::ApplicationMock(const std::string& appId) : log_(bus_.folder() / "application.log") {
    const std::string source = bus_.folder() / "application.py";
    WriteWholeFile(source, Template(appId));
    bus_.startMock({"--template", source, "--logfile", log_}, appId);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus_.address().c_str(), 1);
}

// Removes the variable; a value set before construction is not brought back.
ApplicationMock::~ApplicationMock() { unsetenv("DBUS_SESSION_BUS_ADDRESS"); }

// Looks at least once, then every 20 ms for up to 10 seconds. An empty result means no call came
// in time.
std::vector<std::string> ApplicationMock::waitForCalls(const std::string& method) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::string> calls;
    while ((calls = LoggedCalls(log_, method)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return calls;
}

}  // namespace pennant::test
