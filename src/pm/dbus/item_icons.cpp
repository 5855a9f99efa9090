/*
 * Turns the pictures a tray item offers into a QIcon by two routes: raw pixmaps unpacked from a
 * D-Bus argument, and icon names resolved to files or to the desktop's theme. Both routes answer
 * input they refuse with a null icon, so a caller can try one and then the other. Pixmap sides,
 * file sizes and the folder walk are capped because other programs supply these values.
 */
#include "pm/dbus/item_icons.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QtEndian>
#include <filesystem>

namespace pm::dbus {
namespace {

// Entries looked at in an item's theme folder before giving up.
constexpr int kMaxThemeEntries = 4000;
constexpr std::uintmax_t kMaxIconFileBytes = 4 * 1024 * 1024;

QImage ImageFromArgb(int width, int height, const QByteArray& bytes) {
    if (width <= 0 || height <= 0 || width > kMaxPixmapSide || height > kMaxPixmapSide) return {};
    // The array must fill the picture exactly, as the loop below reads without further checks: 22
    // x 22 needs 1936 bytes.
    if (bytes.size() != qsizetype(width) * height * 4) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) return {};
    const auto* source = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        // The bytes arrive as A, R, G, B; reading them as one big-endian number gives 0xAARRGGBB,
        // the value Format_ARGB32 keeps in each pixel on any host.
        for (int x = 0; x < width; ++x) line[x] = qFromBigEndian<quint32>(source + 4 * (y * width + x));
    }
    return image;
}

bool IsIconFile(const QString& path) {
    std::error_code error;
    const std::filesystem::path file = path.toStdString();
    // The error_code overloads do not throw. A failed file_size returns the largest uintmax_t,
    // which is over the limit, so a file that vanishes in between is refused.
    return std::filesystem::is_regular_file(file, error) &&
           std::filesystem::file_size(file, error) <= kMaxIconFileBytes;
}

// Every size of `name` under the item's folder: at its top, or anywhere in
// a theme laid out below it (hicolor/22x22/apps/name.png), bounded.
int AddThemeFolderFiles(QIcon& icon, const QString& name, const QString& themePath) {
    int added = 0;
    static const QStringList suffixes{QStringLiteral(".png"), QStringLiteral(".svg"), QStringLiteral(".xpm")};
    QStringList wanted;
    for (const QString& suffix : suffixes) wanted << name + suffix;
    // Every entry counts, so a folder as large as the whole disk ends the walk.
    QDirIterator entries(themePath, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    int looked = 0;
    while (entries.hasNext() && ++looked <= kMaxThemeEntries) {
        const QString path = entries.next();
        if (!wanted.contains(entries.fileName()) || !IsIconFile(path)) continue;
        icon.addFile(path);
        ++added;
    }
    return added;
}

}  // namespace

QIcon IconFromPixmapArgument(const QDBusArgument& argument) {
    QIcon icon;
    if (argument.currentSignature() != QLatin1String("a(iiay)")) return icon;
    argument.beginArray();
    int taken = 0;
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        // Entries past the limit are still read, so that the loop reaches the end of the array
        // before endArray. Refused pixmaps do not count towards the limit.
        if (taken >= kMaxPixmaps) continue;
        const QImage image = ImageFromArgb(width, height, bytes);
        if (image.isNull()) continue;
        icon.addPixmap(QPixmap::fromImage(image));
        ++taken;
    }
    argument.endArray();
    return icon;
}

QIcon IconFromPixmaps(const QVariant& value) {
    if (!value.canConvert<QDBusArgument>()) return {};
    return IconFromPixmapArgument(value.value<QDBusArgument>());
}

QIcon IconFromName(const QString& name, const QString& themePath) {
    if (name.isEmpty() || name.size() > 1024) return {};
    if (QDir::isAbsolutePath(name)) {
        if (!IsIconFile(name)) return {};
        QIcon icon(name);
        return icon;
    }
    // Only a bare name goes on to the lookups; a relative path such as "../x" stops here.
    if (name.contains(QLatin1Char('/'))) return {};
    if (!themePath.isEmpty() && QDir::isAbsolutePath(themePath)) {
        QIcon icon;
        if (AddThemeFolderFiles(icon, name, themePath) > 0) return icon;
    }
    return QIcon::fromTheme(name);
}

}  // namespace pm::dbus
