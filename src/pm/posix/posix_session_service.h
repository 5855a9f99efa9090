// DosStartSession on Linux: each session type becomes one process started
// without a shell (see README.md).
#pragma once

#include "pm/posix/spawn.h"
#include "pm/session.h"

namespace pm::posix {

class PosixSessionService : public SessionService {
  public:
    explicit PosixSessionService(ProgramStarter& starter) : starter_(starter) {}
    STARTEDSESSION startSession(const STARTDATA& data) override;
    bool isSessionProcess(ULONG idSession, PID idProcess) override;
    bool isSessionRunning(ULONG idSession) override;

  private:
    ProgramStarter& starter_;
};

}  // namespace pm::posix
