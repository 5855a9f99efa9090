// What a launch asks of the first window its program opens.
#pragma once

#include "pm/session.h"
#include "pm/types.h"

namespace pennant {

// SWP_MAXIMIZE or SWP_MINIMIZE (0: nothing) for a window of session
// idSession.
struct FirstWindowRequest {
    ULONG idSession = 0;
    ULONG windowState = 0;
    bool wanted() const { return idSession != 0 && windowState != 0; }
};

// The request of a session started with `data` (its PgmControl).
FirstWindowRequest FirstWindowRequestOf(const STARTDATA& data, const STARTEDSESSION& started);

}  // namespace pennant
