/*
 * Runs a dbus-daemon on a socket in a temporary folder, and python3 mock processes that are handed
 * that socket as their bus address. The constructor brings the daemon up and startMock adds a
 * mock, then polls for its service through waitFor; both launch by way of spawn. A failure is kept
 * as text in unavailable_, and once that is set startMock returns at once, so a caller looks at it
 * after the setup. The destructor ends the mocks before the daemon they talk to.
 */
#include "support/private_bus.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>
#include <fstream>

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

// The guard matters because spawn gives -1 on failure, and kill with -1 or 0 would signal many
// processes instead of one. Waiting for the exit reaps the child before folder_, a member, is
// removed.
void End(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace

PrivateBus::PrivateBus() {
    if (!Executable(kDaemon) || !Executable(kPython)) {
        unavailable_ = "needs dbus-daemon and /usr/bin/python3 (packages dbus, python3-dbusmock)";
        return;
    }
    const std::string socket = folder_ / "bus";
    address_ = "unix:path=" + socket;
    daemon_ = spawn({kDaemon, "--session", "--nofork", "--nopidfile", "--address=" + address_}, {});
    // Up to 500 looks 10 ms apart, about 5 seconds, for the socket file that the daemon makes when
    // it binds its address.
    for (int i = 0; i < 500 && !FileExists(socket); ++i) QThread::msleep(10);
    if (!FileExists(socket)) unavailable_ = "the private dbus-daemon did not start";
}

PrivateBus::~PrivateBus() {
    for (pid_t mock : mocks_) End(mock);
    End(daemon_);
}

void PrivateBus::startMock(const std::vector<std::string>& arguments, const std::string& service) {
    if (!unavailable_.empty()) return;
    std::vector<std::string> argv = {kPython, "-m", "dbusmock"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    mocks_.push_back(spawn(argv, {"DBUS_SYSTEM_BUS_ADDRESS=" + address_, "DBUS_SESSION_BUS_ADDRESS=" + address_}));
    if (!waitFor(service)) unavailable_ = "python3-dbusmock's " + service + " did not come up";
}

pid_t PrivateBus::spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    std::vector<std::string> env = environment;
    // The inherited variables come after the given ones, so a lookup that takes the first match
    // finds this bus's address.
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> args, envs;
    // The pointers borrow from argv and env, which must stay unchanged until posix_spawn returns.
    // Both arrays end in a null.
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

bool PrivateBus::waitFor(const std::string& service) {
    const QString name = QStringLiteral("pennant-bus-probe-%1").arg(qintptr(this));
    bool up = false;
    {
        // The inner block lets go of this connection object before disconnectFromBus, since Qt
        // closes a connection only when no object refers to it.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address_), name);
        for (int i = 0; i < 1000 && bus.isConnected() && !up; ++i) {
            up = bus.interface()->isServiceRegistered(QString::fromStdString(service));
            if (!up) QThread::msleep(10);
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return up;
}

std::vector<std::string> LoggedCalls(const std::string& log, const std::string& method) {
    std::vector<std::string> calls;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string rest = line.substr(space + 1);
        // The space after the method keeps longer names out: for "Close", the line "12.5 Close 7"
        // gives "7", while "12.5 CloseAll 7" is passed over.
        if (rest.starts_with(method + " ")) calls.push_back(rest.substr(method.size() + 1));
    }
    return calls;
}

}  // namespace pennant::test
