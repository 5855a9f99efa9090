// Wires the Qt backends into a pm::Services: windows and menus, dialogs,
// message boxes, system values, collation, deferred calls, menu icons and the
// font and colour choosers. Create it after the QApplication and
// keep it until just before the application goes.
#pragma once

#include <memory>

#include "pm/qt/appearance_choosers.h"
#include "pm/qt/menu_item_icons.h"
#include "pm/qt/qt_collation.h"
#include "pm/qt/qt_deferred_calls.h"
#include "pm/qt/qt_dialog_service.h"
#include "pm/qt/qt_message_box.h"
#include "pm/qt/qt_system_values.h"
#include "pm/qt/qt_window_service.h"
#include "pm/services.h"

namespace pm::qt {

class QtBackends {
  public:
    QtBackends();
    QtWindowService windows;
    QtDialogService dialogs;
    QtMessageBox messageBox;
    QtSystemValues systemValues;
    QtCollation collation;
    QtDeferredCalls deferredCalls;
    QtChoosers choosers;
    MenuItemIcons menuIcons{windows};

    // Points the services at these backends.
    void install(pm::Services& services);
};

// Makes the backends, installs them and hands them to the caller to keep.
std::unique_ptr<QtBackends> InstallQtBackends(pm::Services& services);

}  // namespace pm::qt
