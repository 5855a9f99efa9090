// The one seam between the program and the system. Every service the parts
// use sits behind an interface here; main.cpp wires the real backends and
// tests install recording doubles. A new service adds its interface header,
// one pointer below, and its free functions under their PM names.
#pragma once

namespace pm {

class MessageBoxService;
class SystemValueService;
class WindowService;
class DialogService;
class HookService;
class SwitchListService;
class FileService;
class SessionService;
class ObjectService;
class ShutdownService;
class InstanceLockService;
class SessionEndService;
class LocalTimeService;
class MinuteTimerService;
class SoundService;
class FileDialogService;
class AppTypeService;
class ApplicationService;
class DesktopEntryService;
class CollationService;
class MenuIconService;
class MenuIconService;
class DesktopBackgroundService;
class TrayService;
class DeferredCallService;
class BarRequestService;
class ChooserService;

struct Services {
    MessageBoxService* messageBox = nullptr;
    SystemValueService* systemValues = nullptr;
    WindowService* windows = nullptr;
    DialogService* dialogs = nullptr;
    HookService* hook = nullptr;
    SwitchListService* switchList = nullptr;
    FileService* files = nullptr;
    SessionService* sessions = nullptr;
    ObjectService* objects = nullptr;
    ShutdownService* shutdown = nullptr;
    InstanceLockService* instanceLock = nullptr;
    SessionEndService* sessionEnd = nullptr;
    LocalTimeService* localTime = nullptr;  // null: the C library's clock
    MinuteTimerService* minuteTimer = nullptr;
    SoundService* sound = nullptr;
    FileDialogService* fileDialog = nullptr;
    AppTypeService* appTypes = nullptr;
    ApplicationService* applications = nullptr;     // null: none installed
    DesktopEntryService* desktopEntries = nullptr;  // null: no entry can be read
    CollationService* collation = nullptr;          // null: texts compare by their bytes
    MenuIconService* menuIcons = nullptr;           // null: menus show no icons
    DesktopBackgroundService* desktopBackground = nullptr;
    TrayService* tray = nullptr;  // null: no tray
    DeferredCallService* deferredCalls = nullptr;
    BarRequestService* barRequests = nullptr;  // null: no requests from outside
    ChooserService* choosers = nullptr;
};

Services& services();

// Installs a set of services for its lifetime and puts the old ones back.
class ScopedServices {
  public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

  private:
    Services saved_;
};

// Aborts with a clear message when a service the caller needs is not wired.
template <typename T>
T& require(T* service, const char* name);
[[noreturn]] void missingService(const char* name);

template <typename T>
T& require(T* service, const char* name) {
    if (!service) missingService(name);
    return *service;
}

}  // namespace pm
