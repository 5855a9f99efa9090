/*
 * Hands the wait, in milliseconds, unchanged to the sleep service.
 */
#include "pm/sleep.h"

#include "pm/services.h"

void DosSleep(ULONG milliseconds) { pm::require(pm::services().sleep, "sleep").sleep(milliseconds); }
