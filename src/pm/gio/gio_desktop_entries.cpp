#include "pm/gio/gio_desktop_entries.h"

#include <dlfcn.h>
#include <gio/gdesktopappinfo.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "pm/gio/gio_process_setup.h"
#include "pm/gio/menu_keys.h"
#include "pm/gio/startup_launch_context.h"

namespace pm::gio {

namespace {

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct StringFree {
    void operator()(char* text) const { g_free(text); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;
using OwnedString = std::unique_ptr<char, StringFree>;
template <typename T>
using Owned = std::unique_ptr<T, ObjectUnref>;

KeyFile LoadKeyFile(const std::string& contents) {
    KeyFile file(g_key_file_new());
    if (!g_key_file_load_from_data(file.get(), contents.data(), contents.size(), G_KEY_FILE_NONE, nullptr))
        return nullptr;
    return file;
}

std::string StringKey(GDesktopAppInfo* info, const char* key) {
    const OwnedString value(g_desktop_app_info_get_string(info, key));
    return value ? value.get() : "";
}

// The launched program gets exactly the environment asked for, not the
// bar's own (which carries its Qt platform).
void SetEnvironment(GAppLaunchContext* context, const std::vector<std::string>& environment) {
    char** current = g_app_launch_context_get_environment(context);
    for (char** line = current; line && *line; ++line) {
        const std::string name(*line, std::strcspn(*line, "="));
        g_app_launch_context_unsetenv(context, name.c_str());
    }
    g_strfreev(current);
    for (const std::string& line : environment) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        g_app_launch_context_setenv(context, line.substr(0, equals).c_str(), line.c_str() + equals + 1);
    }
}

struct ChildSetup {
    const char* homeFolder;  // null: the entry's Path holds
};

// Runs in the child before exec: only async-signal-safe calls.
void SetUpChild(gpointer data) {
    setsid();
    const auto* setup = static_cast<const ChildSetup*>(data);
    if (setup->homeFolder && chdir(setup->homeFolder) != 0) {
        // Stays in the bar's own folder.
    }
}

// A link entry starts nothing itself: its URL is opened by the caller.
std::string LinkOf(const std::string& file) {
    KeyFile keys(g_key_file_new());
    if (!g_key_file_load_from_file(keys.get(), file.c_str(), G_KEY_FILE_NONE, nullptr)) return {};
    const OwnedString type(g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, "Type", nullptr));
    if (!type || std::strcmp(type.get(), G_KEY_FILE_DESKTOP_TYPE_LINK) != 0) return {};
    const OwnedString url(g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, "URL", nullptr));
    return url ? url.get() : "";
}

// The folder this code was loaded from: it exists, holds no applications/,
// and does not change while the bar runs.
std::string OwnFolder() {
    Dl_info where{};
    std::string file = dladdr(reinterpret_cast<void*>(&OwnFolder), &where) && where.dli_fname ? where.dli_fname : "";
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : file.substr(0, slash);
}

}  // namespace

GioDesktopEntryService::GioDesktopEntryService() { PrepareGio(OwnFolder().c_str()); }

std::optional<DesktopEntryFacts> GioDesktopEntryService::readEntry(const std::string& contents) {
    const KeyFile keys = LoadKeyFile(MenuLines(contents));
    return keys ? ReadMenuKeys(keys.get()) : std::nullopt;
}

EntryLaunchResult GioDesktopEntryService::launchEntry(const EntryLaunchRequest& request) {
    // Read from the file itself, so that GIO knows the entry's id, which a
    // DBusActivatable entry is activated by.
    const Owned<GDesktopAppInfo> info(g_desktop_app_info_new_from_filename(request.file.c_str()));
    if (!info) {
        EntryLaunchResult link;
        link.link = LinkOf(request.file);
        return link;
    }
    bool idTaken = false;
    const std::function<void()> taken = [&] {
        idTaken = true;
        if (request.startupIdTaken) request.startupIdTaken();
    };
    const Owned<GAppLaunchContext> context(NewStartupLaunchContext(request.startupId.c_str(), taken));
    SetEnvironment(context.get(), request.environment);
    const bool hasPath = !StringKey(info.get(), "Path").empty();
    ChildSetup setup{hasPath || request.homeFolder.empty() ? nullptr : request.homeFolder.c_str()};
    GError* error = nullptr;
    const bool started = g_desktop_app_info_launch_uris_as_manager(
        info.get(), nullptr, context.get(), G_SPAWN_SEARCH_PATH, SetUpChild, &setup, nullptr, nullptr, &error);
    if (error) g_error_free(error);
    return {started, {}, idTaken};
}

std::optional<std::string> GioDesktopEntryService::directoryName(const std::string& contents) {
    const KeyFile keys = LoadKeyFile(contents);
    if (!keys) return std::nullopt;
    const OwnedString name(
        g_key_file_get_locale_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, "Name", nullptr, nullptr));
    if (!name || !*name) return std::nullopt;
    return std::string(name.get());
}

}  // namespace pm::gio
