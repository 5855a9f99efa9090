#include "pm/x11/desktop_picture.h"

#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <map>

namespace pm::x11 {

namespace {

// A reader that turns photos upright and decodes no more than it may.
struct PictureReader {
    explicit PictureReader(const std::string& path) : reader(QString::fromStdString(path)) {
        reader.setAllocationLimit(kPictureDecodeLimitMegabytes);
        reader.setAutoTransform(true);
        turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    }
    // The picture's size as shown, after turning.
    QSize size() const { return turned ? reader.size().transposed() : reader.size(); }
    // Scaled while reading where the format can; `shown` is after turning.
    QImage readScaled(QSize shown) {
        if (shown != size()) reader.setScaledSize(turned ? shown.transposed() : shown);
        return reader.read();
    }
    // The middle part that fits in `window`, cut while reading where the
    // format can; else the whole picture.
    QImage readMiddle(QSize window) {
        const QSize whole = size();
        if (!turned && (whole.width() > window.width() || whole.height() > window.height()) &&
            reader.supportsOption(QImageIOHandler::ClipRect)) {
            const QSize part = whole.boundedTo(window);
            reader.setClipRect(
                QRect(QPoint((whole.width() - part.width()) / 2, (whole.height() - part.height()) / 2), part));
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
bool DrawCentred(QPainter& painter, PictureReader& reader, QRect screen) {
    const QImage picture = reader.readMiddle(screen.size());
    if (picture.isNull()) return false;
    // A cut picture is already the middle part; a whole one is centred here.
    const QPoint corner(screen.x() + (screen.width() - picture.width()) / 2,
                        screen.y() + (screen.height() - picture.height()) / 2);
    painter.setClipRect(screen);
    painter.drawImage(corner, picture);
    return true;
}

bool DrawScaled(QPainter& painter, PictureReader& reader, QRect screen) {
    QImage picture = reader.readScaled(screen.size());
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

bool DrawTiled(QPainter& painter, PictureReader& reader, QRect screen, LONG tileCount) {
    const int n = CellCount(tileCount, screen);
    // Read once at the largest cell; the cells a pixel smaller take a copy.
    const QSize largest((screen.width() + n - 1) / n, (screen.height() + n - 1) / n);
    QImage picture = reader.readScaled(largest);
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

QImage RenderDesktopPicture(const DESKTOP& desktop, QSize root, QRect screen) {
    screen = screen.intersected(QRect(QPoint(0, 0), root));
    if (screen.isEmpty()) return {};
    PictureReader reader(desktop.szFile);
    if (!reader.size().isValid()) return {};
    QImage image = Black(root);
    if (image.isNull()) return {};
    QPainter painter(&image);
    bool drawn = false;
    if (desktop.fl & SDT_TILE) {
        drawn = DrawTiled(painter, reader, screen, desktop.lTileCount);
    } else if (desktop.fl & SDT_SCALE) {
        drawn = DrawScaled(painter, reader, screen);
    } else {
        drawn = DrawCentred(painter, reader, screen);
    }
    painter.end();
    return drawn ? image : QImage();
}

}  // namespace pm::x11
