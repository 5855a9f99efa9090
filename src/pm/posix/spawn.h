// Starting one program without a shell, and what that needs: finding it on
// PATH, building its environment, reaping it when it has ended.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "pm/types.h"

namespace pm::posix {

struct SpawnRequest {
    std::vector<std::string> argv;  // argv[0]: a path, or a name looked up on PATH
    std::string workingDirectory;   // empty: the program's own current folder
    // "NAME=value" strings set over the inherited environment.
    std::vector<std::string> environment;
};

// The program a name stands for: a name with a '/' as it is when that file
// exists (relative names count from `workingDirectory`), a bare name the
// first executable of that name on PATH. Nothing when there is none.
std::optional<std::string> FindProgram(const std::string& name, const std::string& workingDirectory = {});

// The folder itself when it exists, else empty (the program's own folder).
std::string EnterableFolder(const std::string& folder);

// The DosStartSession error number for an errno of a failed start.
ULONG ErrorNumberFromErrno(int error);

// Starts programs and keeps what that needs for the whole run: the
// environment they get and the ones started, reaped once they have ended.
// main.cpp owns the one the launch backends share.
class ProgramStarter {
  public:
    // Keeps the environment as the bar was started with it, before the bar
    // sets anything for itself (its Qt platform): started programs get this
    // one. Until it is kept they get the live environment.
    void keepEnvironment();

    // The kept (or live) environment with `overrides` set over it.
    std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) const;

    // Starts the program in a session of its own and returns 0 or an errno;
    // `started` gets its process id, which is also the session's.
    int start(const SpawnRequest& request, pid_t& started);
    int start(const SpawnRequest& request);

    // Collects the exit status of started programs that have ended, so that
    // they do not linger as zombies; the bar calls it on SIGCHLD, and start
    // each time.
    void reapEnded();

  private:
    std::vector<pid_t> children_;
    std::optional<std::vector<std::string>> kept_;
};

}  // namespace pm::posix
