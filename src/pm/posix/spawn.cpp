/*
 * Launches programs with posix_spawn and keeps the process ids it must later wait for. A start
 * first reaps what has ended, then settles the working folder, because a relative program path
 * counts from there, and only then finds the program, merges the environment and spawns. Failures
 * come back as errno values, which ErrorNumberFromErrno turns into the program's own error
 * numbers. The kept environment and the list of children are the state that lasts from one start
 * to the next.
 */
#include "pm/posix/spawn.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pm/posix/home_directory.h"
#include "pm/session.h"

extern char** environ;

namespace pm::posix {

namespace {

std::vector<std::string> LiveEnvironment() {
    std::vector<std::string> strings;
    for (char** entry = environ; entry && *entry; ++entry) strings.emplace_back(*entry);
    return strings;
}

// access alone would also accept a folder, whose execute bit means that it may be entered, so the
// regular-file test goes with it.
bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The pointers lead into `strings`, which must outlive the result and stay unchanged while it is
// in use. The closing null pointer is how argv and envp mark their end.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A fresh signal state for the child: nothing blocked, the usual handlers.
void ResetSignals(posix_spawnattr_t& attributes) {
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags posix_spawn ignores the mask and the default set filled in above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
}

}  // namespace

std::string EnterableFolder(const std::string& folder) { return IsDirectory(folder) ? folder : std::string(); }

std::optional<std::string> FindProgram(const std::string& name, const std::string& workingDirectory) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos) {
        const std::string seen = (name[0] == '/' || workingDirectory.empty()) ? name : workingDirectory + "/" + name;
        struct stat info {};
        // Existence is enough here: a file that may not be executed is left for posix_spawn to
        // refuse, so the caller learns of EACCES rather than ENOENT. The name goes back unjoined,
        // since the child resolves it after changing folder: for "bin/run" in /opt/x,
        // /opt/x/bin/run is checked and "bin/run" returned.
        if (stat(seen.c_str(), &info) != 0) return std::nullopt;
        return name;
    }
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        std::string candidate;
        candidate.reserve(folder.size() + name.size() + 2);
        // An empty entry stands for the current folder: "/a::/b" tries /a, then ".", then /b.
        candidate.append(folder.empty() ? std::string_view(".") : folder);
        candidate.push_back('/');
        candidate.append(name);
        if (IsExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

void ProgramStarter::keepEnvironment() {
    std::vector<std::string> strings = LiveEnvironment();
    // Start-up notice tokens name the bar's own start; Qt takes them out of
    // the live environment as it uses them, so no child may reuse them.
    std::erase_if(strings, [](const std::string& line) {
        return line.starts_with("DESKTOP_STARTUP_ID=") || line.starts_with("XDG_ACTIVATION_TOKEN=");
    });
    kept_ = std::move(strings);
}

std::vector<std::string> ProgramStarter::mergedEnvironment(const std::vector<std::string>& overrides) const {
    std::vector<std::string> merged = kept_ ? *kept_ : LiveEnvironment();
    for (const std::string& line : overrides) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;  // not a variable
        // The name keeps its '=', so that LANG=C replaces LANG=de but leaves LANGUAGE=de alone.
        // Duplicates of the name are all replaced, and a later override wins over an earlier one.
        const std::string_view name(line.data(), equals + 1);
        bool replaced = false;
        for (std::string& existing : merged) {
            if (std::string_view(existing).substr(0, name.size()) == name) {
                existing = line;
                replaced = true;
            }
        }
        if (!replaced) merged.push_back(line);
    }
    return merged;
}

int ProgramStarter::start(const SpawnRequest& request) {
    pid_t started = 0;
    return start(request, started);
}

int ProgramStarter::start(const SpawnRequest& request, pid_t& started) {
    reapEnded();
    if (request.argv.empty() || request.argv[0].empty()) return EINVAL;
    // Without a folder of its own a program starts at home, not in the
    // configuration folder the bar works in.
    std::string folder = EnterableFolder(request.workingDirectory);
    if (folder.empty()) folder = EnterableFolder(HomeDirectory());
    const std::optional<std::string> program = FindProgram(request.argv[0], folder);
    if (!program) return ENOENT;

    // Local copies, because CStrings needs writable strings that live until posix_spawn returns.
    std::vector<std::string> arguments = request.argv;
    std::vector<std::string> environment = mergedEnvironment(request.environment);
    std::vector<char*> argv = CStrings(arguments);
    std::vector<char*> envp = CStrings(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child before the program is executed, so a relative program path is
    // resolved from the same folder FindProgram checked it against.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The bar's own descriptors (its X connection, timers, lock) stay its own.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    ResetSignals(attributes);

    pid_t pid = 0;
    // The error number is the return value here, not something to fetch from errno.
    const int error = posix_spawn(&pid, program->c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) children_.push_back(pid);
    started = error == 0 ? pid : 0;
    return error;
}

// Several errnos share one number. The EINVAL that start gives for an empty argv becomes
// ERROR_INVALID_PARAMETER, and an errno not listed becomes ERROR_GEN_FAILURE.
ULONG ErrorNumberFromErrno(int error) {
    switch (error) {
        case 0:
            return NO_ERROR;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:
            return ERROR_ACCESS_DENIED;
        case ENOMEM:
        case EAGAIN:
            return ERROR_NOT_ENOUGH_MEMORY;
        case E2BIG:
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case ENOEXEC:
            return ERROR_BAD_EXE_FORMAT;
        default:
            return ERROR_GEN_FAILURE;
    }
}

void ProgramStarter::reapEnded() {
    // WNOHANG gives 0 for a child still running, which stays listed. ECHILD means there is nothing
    // left to wait for, so that id goes too. Waiting by id leaves children started elsewhere in
    // the process to whoever started them.
    std::erase_if(children_, [](pid_t pid) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        return result == pid || (result < 0 && errno == ECHILD);
    });
}

}  // namespace pm::posix
