/*
 * Hands the query to the wired application type service, which must be present.
 */
#include "pm/app_type.h"

#include "pm/services.h"

std::optional<ULONG> DosQueryAppType(const std::string& file) {
    return pm::require(pm::services().appTypes, "application type").queryAppType(file);
}
