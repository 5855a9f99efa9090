#include "pm/session.h"

#include "pm/services.h"

ULONG DosStartSession(const STARTDATA& data) {
    return pm::require(pm::services().sessions, "session").startSession(data);
}
