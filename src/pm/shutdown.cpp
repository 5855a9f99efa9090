/*
 * Asks the shutdown service to power off and returns 1 or 0.
 */
#include "pm/shutdown.h"

#include "pm/services.h"

BOOL WinShutdownSystem() { return pm::require(pm::services().shutdown, "shutdown").shutdownSystem() ? 1 : 0; }
