/*
 * Pins GIO's virtual file system to the local one by setting GIO_USE_VFS just long enough for GIO
 * to build its default, then puts the environment back, so that programs started later inherit the
 * user's own setting.
 */
#include "pm/gio/local_files_only.h"

#include <gio/gio.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pm::gio {

void UseLocalFilesOnly() {
    static const bool chosen = [] {
        const char* before = std::getenv("GIO_USE_VFS");
        // Copied, since the setenv below may invalidate the pointer getenv gave.
        const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("GIO_USE_VFS", "local", 1);
        g_vfs_get_default();  // reads the variable once, for good
        if (saved) {
            setenv("GIO_USE_VFS", saved->c_str(), 1);
        } else {
            unsetenv("GIO_USE_VFS");
        }
        return true;
    }();
    (void)chosen;
}

}  // namespace pm::gio
