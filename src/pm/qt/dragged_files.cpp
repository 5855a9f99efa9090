/*
 * Splits each local file URL of a drag into folder, file name and title, one DRAGITEM a file. A
 * single URL that is not local refuses the whole drag, so a caller never gets a partial list.
 */
#include "pm/qt/dragged_files.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "pm/desktop_entries.h"
#include "pm/posix/desktop_entry_files.h"
#include "pm/services.h"

namespace pm::qt {

namespace {

// A desktop entry shows its own name; any other file its file name.
std::string TitleOf(const QFileInfo& file) {
    DesktopEntryService* entries = services().desktopEntries;
    if (file.suffix() == QLatin1String("desktop") && entries) {
        const auto contents = posix::ReadSmallFile(file.filePath().toStdString());
        const auto entry = contents ? entries->readEntry(*contents) : std::nullopt;
        if (entry && !entry->name.empty()) return entry->name;
    }
    return file.fileName().toStdString();
}

}  // namespace

std::optional<DRAGINFO> DraggedFiles(const QMimeData& mime) {
    if (!mime.hasUrls() || mime.urls().isEmpty()) return std::nullopt;
    DRAGINFO info;
    for (const QUrl& url : mime.urls()) {
        if (!url.isLocalFile()) return std::nullopt;
        const QFileInfo file(url.toLocalFile());
        DRAGITEM item;
        std::string folder = file.path().toStdString();
        // QFileInfo::path() gives "/home/me" without a slash but "/" for the root, so the slash is
        // added only where it is missing; folder and source name then join into the full path.
        if (!folder.ends_with('/')) folder += '/';
        item.hstrContainerName = folder;
        item.hstrSourceName = file.fileName().toStdString();
        item.hstrTargetName = TitleOf(file);
        info.items.push_back(std::move(item));
    }
    return info;
}

}  // namespace pm::qt
