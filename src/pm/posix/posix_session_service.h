// DosStartSession on Linux: each session type becomes one process started
// without a shell (see README.md).
#pragma once

#include "pm/session.h"

namespace pm::posix {

class PosixSessionService : public SessionService {
  public:
    STARTEDSESSION startSession(const STARTDATA& data) override;
    bool isSessionProcess(ULONG idSession, PID idProcess) override;
};

}  // namespace pm::posix
