/*
 * Passes the session calls on to the wired session service and aborts when there is none.
 */
#include "pm/session.h"

#include "pm/services.h"

namespace {
pm::SessionService& sessions() { return pm::require(pm::services().sessions, "session"); }
}  // namespace

ULONG DosStartSession(const STARTDATA& data) { return sessions().startSession(data).result; }

STARTEDSESSION DosStartSessionWithId(const STARTDATA& data) { return sessions().startSession(data); }

BOOL DosIsSessionProcess(ULONG idSession, PID idProcess) {
    // Id 0 stands for an unknown session, so it matches no process, and the service is not even
    // looked up.
    return idSession != 0 && idProcess > 0 && sessions().isSessionProcess(idSession, idProcess);
}

BOOL DosIsSessionRunning(ULONG idSession) { return idSession != 0 && sessions().isSessionRunning(idSession); }
