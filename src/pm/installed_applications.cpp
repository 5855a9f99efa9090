/*
 * Passes both queries to the wired application service; without one they give an empty list or
 * nothing, so callers need not check for the service themselves.
 */
#include "pm/installed_applications.h"

#include "pm/services.h"

std::vector<pm::InstalledApplication> QueryInstalledApplications() {
    pm::ApplicationService* service = pm::services().applications;
    if (!service) return {};
    return service->queryInstalledApplications();
}

std::optional<std::string> QueryMenuDirectoryName(const std::vector<std::string>& files) {
    pm::ApplicationService* service = pm::services().applications;
    if (!service) return std::nullopt;
    return service->queryMenuDirectoryName(files);
}
