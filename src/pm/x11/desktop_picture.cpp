#include "pm/x11/desktop_picture.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "pm/x11/picture_budget.h"
#include "pm/x11/picture_file.h"

namespace pm::x11 {

namespace {

// A reader that turns photos upright and decodes no more than it may.
struct PictureReader {
    explicit PictureReader(QIODevice& file) : reader(&file) {
        reader.setAllocationLimit(kPictureDecodeLimitMegabytes);
        reader.setAutoTransform(true);
        turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    }
    // The picture's size as shown, after turning.
    QSize size() const { return turned ? reader.size().transposed() : reader.size(); }

    // What reading it scaled to `shown` (after turning) reads.
    PictureRead scaledRead(QSize shown) const {
        PictureRead read;
        if (shown != size()) read.scaledTo = turned ? shown.transposed() : shown;
        read.turned = turned;
        return read;
    }
    // What reading the middle part that fits in `window` reads: that part
    // where the format can cut while reading, else the whole picture.
    PictureRead middleRead(QSize window) const {
        PictureRead read;
        const QSize whole = size();
        if (!turned && (whole.width() > window.width() || whole.height() > window.height()) &&
            reader.supportsOption(QImageIOHandler::ClipRect))
            read.clippedTo = whole.boundedTo(window);
        read.turned = turned;
        return read;
    }
    QImage read(const PictureRead& how) {
        if (how.scaledTo.isValid()) reader.setScaledSize(how.scaledTo);
        if (how.clippedTo.isValid()) {
            const QSize whole = reader.size();
            reader.setClipRect(QRect(
                QPoint((whole.width() - how.clippedTo.width()) / 2, (whole.height() - how.clippedTo.height()) / 2),
                how.clippedTo));
        }
        return reader.read();
    }

    QImageReader reader;
    bool turned = false;
};

QImage Black(QSize root) {
    QImage image(root, QImage::Format_RGB32);
    if (!image.isNull()) image.fill(Qt::black);
    return image;
}

// The picture at its own size in the middle of the screen, cut to it.
bool DrawCentred(QPainter& painter, PictureReader& reader, const PictureRead& how, QRect screen) {
    const QImage picture = reader.read(how);
    if (picture.isNull()) return false;
    // A cut picture is already the middle part; a whole one is centred here.
    const QPoint corner(screen.x() + (screen.width() - picture.width()) / 2,
                        screen.y() + (screen.height() - picture.height()) / 2);
    painter.setClipRect(screen);
    painter.drawImage(corner, picture);
    return true;
}

bool DrawScaled(QPainter& painter, PictureReader& reader, const PictureRead& how, QRect screen) {
    QImage picture = reader.read(how);
    if (picture.isNull()) return false;
    if (picture.size() != screen.size()) {
        picture = picture.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(screen.topLeft(), picture);
    return true;
}

// Cell k of n along a side of `length` starting at `start`: its first
// pixel and its length. The cells share the remainder pixel by pixel.
int CellStart(int start, int length, int n, int k) { return start + int(qint64(length) * k / n); }

// A count from a damaged file may be anything: at least one cell, at most
// one pixel each and never so many that drawing them takes long.
int CellCount(LONG tileCount, QRect screen) {
    constexpr LONG kMostCells = 256;
    const LONG most = std::min<LONG>(kMostCells, std::min(screen.width(), screen.height()));
    return int(std::clamp<LONG>(tileCount, 1, std::max<LONG>(1, most)));
}

// Read once at the largest cell; the cells a pixel smaller take a copy.
QSize LargestCell(QRect screen, int n) { return QSize((screen.width() + n - 1) / n, (screen.height() + n - 1) / n); }

bool DrawTiled(QPainter& painter, PictureReader& reader, const PictureRead& how, QRect screen, int n) {
    QImage picture = reader.read(how);
    if (picture.isNull()) return false;
    std::map<std::pair<int, int>, QImage> sized;
    for (int row = 0; row < n; ++row) {
        const int top = CellStart(screen.y(), screen.height(), n, row);
        const int height = CellStart(screen.y(), screen.height(), n, row + 1) - top;
        for (int column = 0; column < n; ++column) {
            const int left = CellStart(screen.x(), screen.width(), n, column);
            const int width = CellStart(screen.x(), screen.width(), n, column + 1) - left;
            QImage& cell = sized[{width, height}];
            if (cell.isNull()) {
                cell = picture.size() == QSize(width, height)
                           ? picture
                           : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            }
            painter.drawImage(left, top, cell);
        }
    }
    return true;
}

}  // namespace

QImage RenderDesktopPicture(const DESKTOP& desktop, QSize root, QRect screen, const std::atomic<bool>* givenUp) {
    screen = screen.intersected(QRect(QPoint(0, 0), root));
    if (screen.isEmpty()) return {};
    const std::unique_ptr<PictureFile> file = PictureFile::Open(desktop.szFile, givenUp);
    if (!file) return {};
    // The header is judged before the reader's own reading begins.
    std::optional<PictureHeader> header = ReadPictureHeader(*file);
    if (!header) return {};
    PictureReader reader(*file);
    if (!reader.size().isValid()) return {};
    if (header->format == PictureHeader::Format::Other) header->size = reader.reader.size();

    const int cells = CellCount(desktop.lTileCount, screen);
    PictureRead how;
    if (desktop.fl & SDT_TILE) {
        how = reader.scaledRead(LargestCell(screen, cells));
    } else if (desktop.fl & SDT_SCALE) {
        how = reader.scaledRead(screen.size());
    } else {
        how = reader.middleRead(screen.size());
    }
    // Judged before anything is decoded.
    if (!FitsPictureBudget(*header, how)) return {};

    QImage image = Black(root);
    if (image.isNull()) return {};
    QPainter painter(&image);
    bool drawn = false;
    if (desktop.fl & SDT_TILE) {
        drawn = DrawTiled(painter, reader, how, screen, cells);
    } else if (desktop.fl & SDT_SCALE) {
        drawn = DrawScaled(painter, reader, how, screen);
    } else {
        drawn = DrawCentred(painter, reader, how, screen);
    }
    painter.end();
    return drawn ? image : QImage();
}

}  // namespace pm::x11
