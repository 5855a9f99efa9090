/*
 * Passes desktop-entry calls on to a service that a shared module creates. Each call goes through
 * loaded(), which loads the module the first time and remembers the outcome; without a service the
 * callers get an empty result.
 */
#include "pm/posix/gio_module_service.h"

#include <dlfcn.h>

#include <cstdio>

#include "pm/gio/module/gio_module.h"

namespace pm::posix {

GioModuleService::GioModuleService(std::string modulePath) : modulePath_(std::move(modulePath)) {}

// The module stays loaded: GLib keeps threads and types of its own.
GioModuleService::~GioModuleService() = default;

std::string GioModuleService::ModuleBeside(const std::string& executableDir) {
    // The literals are joined at compile time, so the macro must be a string literal.
    return executableDir + "/" PENNANT_GIO_MODULE_FROM_BIN;
}

pm::DesktopEntryService* GioModuleService::loaded() {
    if (tried_) return service_.get();
    // Set before the attempt, so that a failure is neither retried nor reported again.
    tried_ = true;
    void* module = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto make = module ? reinterpret_cast<MakeDesktopEntryService>(dlsym(module, kGioModuleEntry)) : nullptr;
    if (make) service_.reset(make());
    if (!service_) {
        // dlerror gives null when the module loaded but its function returned no service; the path
        // is printed then.
        const char* why = dlerror();
        std::fprintf(stderr, "pennant: no desktop entries (%s)\n", why ? why : modulePath_.c_str());
    }
    return service_.get();
}

std::optional<DesktopEntryFacts> GioModuleService::readEntry(const std::string& contents) {
    pm::DesktopEntryService* service = loaded();
    return service ? service->readEntry(contents) : std::nullopt;
}

EntryLaunchResult GioModuleService::launchEntry(const EntryLaunchRequest& request) {
    pm::DesktopEntryService* service = loaded();
    return service ? service->launchEntry(request) : EntryLaunchResult{};
}

std::optional<std::string> GioModuleService::directoryName(const std::string& contents) {
    pm::DesktopEntryService* service = loaded();
    return service ? service->directoryName(contents) : std::nullopt;
}

}  // namespace pm::posix
