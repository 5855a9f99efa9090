/*
 * Makes GIO and GLib settle their process-wide choices, the local VFS and the user and system
 * folders, under temporary environment values, then puts the environment back. Both remember what
 * they read first, so this has to run before anything else asks for them.
 */
#include "pm/gio/gio_process_setup.h"

#include <gio/gio.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace pm::gio {

namespace {

// Sets a variable for its life and puts the old value back.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied because setenv may invalidate the pointer; an unset variable stays distinct from
        // an empty one.
        if (const char* old = std::getenv(name)) saved_ = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Not copied: the name must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace

void PrepareGio(const char* quietFolder) {
    // The static's initialiser runs once per process, so the folder of a later call is ignored.
    static const bool prepared = [quietFolder] {
        const ScopedVariable vfs("GIO_USE_VFS", "local");
        g_vfs_get_default();  // reads the variable once, for good
        const ScopedVariable dataHome("XDG_DATA_HOME", quietFolder);
        const ScopedVariable dataDirs("XDG_DATA_DIRS", quietFolder);
        const ScopedVariable configHome("XDG_CONFIG_HOME", quietFolder);
        const ScopedVariable configDirs("XDG_CONFIG_DIRS", quietFolder);
        // Called for their side effect: GLib stores the folders now, before the variables are
        // restored on return.
        g_get_user_data_dir();
        g_get_system_data_dirs();
        g_get_user_config_dir();
        g_get_system_config_dirs();
        return true;
    }();
    (void)prepared;
}

}  // namespace pm::gio
