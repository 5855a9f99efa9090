/*
 * Starts the built program as a child process in a controlled environment, then lets a test watch,
 * signal and reap it. The constructor sets pid_, and waitEnded sets ended_ once it has reaped the
 * child; signal and the destructor check both, so a pid the system may have reused is not
 * signalled. The waiting functions poll every 10 ms against a steady-clock deadline.
 */
#include "bar_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "shell/program.h"
#include "state/config_writer.h"

extern char** environ;

namespace pennant::test {

using namespace std::chrono_literals;

void WriteConfigurationFile(const std::string& folder, const Program& state) {
    // The result is ignored so that an existing folder will do; the parent must exist, as mkdir
    // creates one level only.
    mkdir(folder.c_str(), 0700);
    WriteWholeFile(folder + "/PENNANT.INI", FormatConfiguration(state.settings));
}

bool WaitForFile(const std::string& path, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        struct stat st {};
        // Requiring a size above zero skips the moment when a file is created but still empty.
        if (stat(path.c_str(), &st) == 0 && st.st_size > 0) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

BarProcess::BarProcess(const std::string& home, const std::map<std::string, std::string>& extra,
                       const std::vector<std::string>& arguments)
    : stderrPath_(home + "/stderr.txt") {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    variables.erase("DISPLAY");
    variables.erase("WAYLAND_DISPLAY");
    variables.erase("QT_QPA_PLATFORM");
    variables["XDG_CONFIG_HOME"] = home;
    // Applied after the erasures and XDG_CONFIG_HOME, so a test can put DISPLAY back or choose
    // another folder.
    for (const auto& [name, value] : extra) variables[name] = value;
    std::vector<std::string> lines;
    for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
    std::vector<char*> envp;
    // envp points into these strings, so lines must be complete by now and stay alive until
    // posix_spawn returns. The same holds for words and argv.
    for (std::string& line : lines) envp.push_back(line.data());
    envp.push_back(nullptr);

    const std::string program = PENNANT_BUILD_DIR "/bin/pennant";
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn returns an error number and may leave the pid unspecified on failure; -1 marks
    // that no child exists.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

BarProcess::~BarProcess() {
    // The guard matters for -1 above all, since kill(-1, ...) would signal every process the user
    // may signal. After the kill, waitpid keeps a zombie from staying behind.
    if (pid_ <= 0 || ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void BarProcess::signal(int sig) {
    if (pid_ > 0 && !ended_) kill(pid_, sig);
}

bool BarProcess::waitCatching(int sig, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    const std::string statusPath = "/proc/" + std::to_string(pid_) + "/status";
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream status(statusPath);
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            // SigCgt is a hexadecimal mask in which signal n has bit n - 1: SIGTERM is 15, so bit
            // 14, or 0x4000, must be set.
            if (caught & (1ULL << (sig - 1))) return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

std::optional<int> BarProcess::waitEnded(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ended_ && pid_ > 0) {
        // WNOHANG returns at once if the child still runs. The check comes before the deadline, so
        // even a limit of zero looks once.
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
            ended_ = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    if (!ended_) return std::nullopt;
    // A death by signal is reported as a shell does: SIGKILL, 9, gives 137. status_ is kept, so
    // later calls give the same answer.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
}

}  // namespace pennant::test
