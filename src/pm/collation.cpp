/*
 * Orders two texts by the wired collation service, or else by the sign of `std::string::compare`.
 */
#include "pm/collation.h"

#include "pm/services.h"

ULONG WinCompareStrings(const std::string& a, const std::string& b) {
    if (pm::CollationService* service = pm::services().collation) return service->compareStrings(a, b);
    const int order = a.compare(b);
    return order < 0 ? WCS_LT : order > 0 ? WCS_GT : WCS_EQ;
}
