/*
 * Writes a small tree of desktop entries, menu directory files and icons into a temporary folder,
 * then points the XDG environment variables at it. The work sits in the initialiser of a static,
 * so the first call does it and later calls find it done. The variables change only after the
 * files are in place, and nothing here sets them back.
 */
#include "support/installed_entries.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace pennant::test {

namespace {

// The hicolor theme with the paint icon in three sizes, each its own colour,
// and the terminal's icon as a file of its own.
void WriteIcons(const TempFolder& folder) {
    const std::string theme = folder / "system/icons/hicolor";
    std::filesystem::create_directories(theme);
    // A size added to kPaintIconColours needs its directory listed and described here too, as an
    // icon theme's directories are found through this index.
    WriteWholeFile(theme + "/index.theme",
                   "[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps,32x32/apps,48x48/apps\n\n"
                   "[16x16/apps]\nSize=16\nType=Fixed\n\n[32x32/apps]\nSize=32\nType=Fixed\n\n"
                   "[48x48/apps]\nSize=48\nType=Fixed\n");
    for (const auto& [size, colour] : kPaintIconColours) {
        const std::string dir = theme + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(dir);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(QString::fromStdString(dir + "/pennant-paint.png"));
    }
    // Black is none of the paint icon's colours, so a drawn terminal icon cannot be mistaken for
    // one of those.
    QImage terminal(32, 32, QImage::Format_ARGB32);
    terminal.fill(Qt::black);
    terminal.save(QString::fromStdString(folder / "terminal.png"));
}

// `keys` lands in the [Desktop Entry] group because the fixed lines leave that group open.
// Exec=true names a small standard program, so an entry is not left out for want of one; files
// that need another type, program or group order are written directly.
void WriteEntry(const std::string& folder, const std::string& id, const std::string& keys) {
    std::filesystem::create_directories(folder);
    WriteWholeFile(folder + "/" + id, "[Desktop Entry]\nType=Application\nExec=true\n" + keys);
}

}  // namespace

void UseInstalledEntries() {
    static TempFolder root;  // lives as long as the process
    static const bool written = [] {
        TempFolder* folder = &root;
        const std::string system = *folder / "system/applications";
        const std::string user = *folder / "user/applications";
        WriteEntry(system, "web.desktop", "Name=Web Browser\nName[de]=Webbrowser\nCategories=Network;WebBrowser;\n");
        WriteEntry(system, "mail.desktop", "Name=Mail\nCategories=Network;Email;\n");
        WriteEntry(system, "calculator.desktop", "Name=Calculator\nName[de]=Rechner\nCategories=Utility;Calculator;\n");
        WriteEntry(
            system, "editor.desktop",
            "Name=Text Editor\nName[de]=Texteditor\nName[fr]=\u00c9diteur de texte\nCategories=Utility;TextEditor;\n");
        WriteEntry(system, "terminal.desktop",
                   "Name=Terminal\nIcon=" + (*folder / "terminal.png") + "\nCategories=System;TerminalEmulator;\n");
        WriteIcons(*folder);
        WriteEntry(system, "display.desktop", "Name=Display Settings\nCategories=Settings;HardwareSettings;\n");
        WriteEntry(system, "paint.desktop", "Name=Paint\nIcon=pennant-paint\nCategories=Graphics;2DGraphics;\n");
        WriteEntry(system, "hidden.desktop", "Name=Hidden\nHidden=true\nCategories=Utility;\n");
        WriteEntry(system, "nodisplay.desktop", "Name=No Display\nNoDisplay=true\nCategories=Utility;\n");
        WriteEntry(system, "kde-only.desktop", "Name=KDE Only\nOnlyShowIn=KDE;\nCategories=Utility;\n");
        WriteEntry(system, "not-xfce.desktop", "Name=Not XFCE\nNotShowIn=XFCE;\nCategories=Utility;\n");
        // Exec stays valid here, so only TryExec can rule the entry out; gone.desktop below is the
        // reverse, a missing Exec program with no TryExec.
        WriteEntry(system, "missing.desktop",
                   "Name=Missing\nTryExec=/nonexistent/pennant-test-program\nCategories=Utility;\n");
        WriteEntry(system, "uncategorised.desktop", "Name=Uncategorised\n");
        WriteWholeFile(system + "/gone.desktop",
                       "[Desktop Entry]\nType=Application\nName=Gone\nExec=/nonexistent/pennant-gone %U\n"
                       "Categories=Utility;\n");
        WriteWholeFile(system + "/link.desktop",
                       "[Desktop Entry]\nType=Link\nName=Link\nURL=https://example.org/\nCategories=Network;\n");
        // The [Desktop Entry] group is complete but comes second; a reader that ignores the order
        // of groups would list this as Grouped Later.
        WriteWholeFile(system + "/grouped-later.desktop",
                       "[Other Group]\nName=Elsewhere\n[Desktop Entry]\nType=Application\nName=Grouped Later\n"
                       "Exec=true\nCategories=Utility;\n");
        // The same file name in the user folder takes precedence over the system one, so the
        // German name becomes Mein Rechner instead of Rechner.
        WriteEntry(user, "calculator.desktop",
                   "Name=My Calculator\nName[de]=Mein Rechner\nCategories=Utility;Calculator;\n");
        // Hidden=true in the user's copy counts as a deletion, which also masks the system's
        // visible Mail.
        WriteEntry(user, "mail.desktop", "Name=Mail\nHidden=true\n");
        const std::string directories = *folder / "system/desktop-directories";
        std::filesystem::create_directories(directories);
        WriteWholeFile(directories + "/Network.directory",
                       "[Desktop Entry]\nType=Directory\nName=Internet\nName[de]=Internet\nName[ru]="
                       "\u0418\u043d\u0442\u0435\u0440\u043d\u0435\u0442\n");
        WriteWholeFile(directories + "/Graphics.directory",
                       "[Desktop Entry]\nType=Directory\nName=Graphics\nName[de]=Grafik\nName[ru]="
                       "\u0413\u0440\u0430\u0444\u0438\u043a\u0430\n");
        WriteWholeFile(directories + "/System-Tools.directory",
                       "[Desktop Entry]\nType=Directory\nName=System Tools\nName[de]=Systemwerkzeuge\nName[ru]="
                       "\u0421\u0438\u0441\u0442\u0435\u043c\u043d\u044b\u0435 "
                       "\u0443\u0442\u0438\u043b\u0438\u0442\u044b\n");
        // The xfce file stands where GNOME's is missing.
        WriteWholeFile(directories + "/xfce-accessories.directory",
                       "[Desktop Entry]\nType=Directory\nName=Accessories\nName[de]=Zubeh\u00f6r\nName[ru]="
                       "\u0421\u0442\u0430\u043d\u0434\u0430\u0440\u0442\u043d\u044b\u0435\n");
        // A single folder replaces the whole search list, which keeps the machine's entries out.
        // This must happen before anything in the process asks GLib for the data folders, as GLib
        // remembers them after first use.
        setenv("XDG_DATA_DIRS", (*folder / "system").c_str(), 1);
        setenv("XDG_DATA_HOME", (*folder / "user").c_str(), 1);
        // With XFCE as the desktop, both OnlyShowIn=KDE and NotShowIn=XFCE exclude their entries.
        setenv("XDG_CURRENT_DESKTOP", "XFCE", 1);
        return true;
    }();
    (void)written;
}

}  // namespace pennant::test
