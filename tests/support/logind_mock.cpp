#include "support/logind_mock.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <chrono>
#include <fstream>
#include <sstream>

extern char** environ;

namespace pennant::test {
namespace {

// Debian's python3-dbusmock belongs to the system's Python, whatever
// python3 comes first on PATH.
constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kDaemon = "/usr/bin/dbus-daemon";

bool Executable(const char* path) { return access(path, X_OK) == 0; }

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void End(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

LogindMock::LogindMock() {
    if (!Executable(kDaemon) || !Executable(kPython)) {
        unavailable_ = "needs dbus-daemon and /usr/bin/python3 (packages dbus, python3-dbusmock)";
        return;
    }
    const std::string socket = folder_ / "bus";
    address_ = "unix:path=" + socket;
    log_ = folder_ / "logind.log";
    daemon_ = spawn({kDaemon, "--session", "--nofork", "--nopidfile", "--address=" + address_}, {});
    for (int i = 0; i < 500 && !FileExists(socket); ++i) QThread::msleep(10);
    if (!FileExists(socket)) {
        unavailable_ = "the private dbus-daemon did not start";
        return;
    }
    mock_ = spawn({kPython, "-m", "dbusmock", "--system", "--template", "logind", "--logfile", log_},
                  {"DBUS_SYSTEM_BUS_ADDRESS=" + address_});
    if (!waitForLogind()) unavailable_ = "python3-dbusmock's logind did not come up";
}

LogindMock::~LogindMock() {
    End(mock_);
    End(daemon_);
}

pid_t LogindMock::spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> env = environment;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> args, envs;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    // Their chatter (resource limits, the mock's start) is not the test's.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, args[0], &quiet, nullptr, args.data(), envs.data());
    posix_spawn_file_actions_destroy(&quiet);
    return failed ? -1 : pid;
}

bool LogindMock::waitForLogind() {
    const QString name = QStringLiteral("pennant-logind-probe-%1").arg(qintptr(this));
    bool up = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address_), name);
        for (int i = 0; i < 1000 && bus.isConnected() && !up; ++i) {
            up = bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1"));
            if (!up) QThread::msleep(10);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return up;
}

void LogindMock::becomeSystemBus() const { setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1); }

std::vector<std::string> LogindMock::powerOffCalls() const {
    std::vector<std::string> calls;
    std::ifstream log(log_);
    std::string line;
    // Each line: "<time> <method> <arguments>".
    while (std::getline(log, line)) {
        std::istringstream words(line);
        std::string time, method, argument;
        words >> time >> method >> argument;
        if (method == "PowerOff") calls.push_back(argument);
    }
    return calls;
}

}  // namespace pennant::test
