/*
 * Holds the program's one table of services, swaps it whole for a scope, and aborts when a needed
 * entry is null.
 */
#include "pm/services.h"

#include <cstdio>
#include <cstdlib>

namespace pm {

Services& services() {
    // Built on the first call, with every pointer null until the wiring assigns one.
    static Services current;
    return current;
}

ScopedServices::ScopedServices(const Services& replacement) : saved_(services()) { services() = replacement; }

ScopedServices::~ScopedServices() { services() = saved_; }

void missingService(const char* name) {
    std::fprintf(stderr, "pennant: no %s service is wired\n", name);
    std::abort();
}

}  // namespace pm
