// A desktop's installed applications for tests: a dozen desktop entries in
// private XDG data folders (XDG_DATA_HOME, XDG_DATA_DIRS) under an XFCE
// session, so the machine's own applications never show.
#pragma once

#include <QColor>
#include <map>

#include "pm/gio/gio_desktop_entries.h"
#include "pm/posix/posix_applications.h"

namespace pennant::test {

// The paint entry's theme icon: one colour per size, to tell which was drawn.
inline const std::map<int, QColor> kPaintIconColours = {{16, Qt::red}, {32, Qt::blue}, {48, Qt::green}};

// The real readers of entries: GIO's, and the bounded walk of the folders.
struct InstalledApplicationReaders {
    pm::gio::GioDesktopEntryService entries;
    pm::posix::PosixApplicationService applications{entries};
};

// Writes the entries and points the XDG variables at them, once per process.
//   system: Web Browser (de: Webbrowser; Network), Mail (Network), Calculator
//     (Utility), Text Editor (Utility), Terminal (System), Display Settings
//     (Settings), Paint (Graphics), and left out: Hidden, NoDisplay,
//     OnlyShowIn=KDE, NotShowIn=XFCE, a missing TryExec, a missing Exec
//     program, a link, a file whose first group is another; and no category
//   user: Calculator renamed "My Calculator" (de: "Mein Rechner"), Mail hidden
//   icons: Paint "pennant-paint" from the hicolor theme (16, 32, 48 px),
//     Terminal an absolute PNG file; the others none
//   menu directories (en, de, ru): Network "Internet", Graphics, System-Tools
//     "System Tools", and xfce-accessories "Accessories" for the utilities
void UseInstalledEntries();

}  // namespace pennant::test
