#include "pm/qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace pm::qt {

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // The pole, with a round finial.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x5a, 0x3e, 0x2b));
    painter.drawRect(QRectF(6, 4, 2.5, 26));
    painter.setBrush(QColor(0xd4, 0xa0, 0x17));
    painter.drawEllipse(QPointF(7.25, 3.5), 2.2, 2.2);

    // The pennant: a long triangle with a stripe, slightly waving.
    QPainterPath flag;
    flag.moveTo(8.5, 6);
    flag.cubicTo(16, 8, 22, 9, 30, 12.5);
    flag.cubicTo(22, 15, 16, 17, 8.5, 20);
    flag.closeSubpath();
    painter.setBrush(QColor(0xc0, 0x1c, 0x28));
    painter.setPen(QPen(QColor(0x7a, 0x10, 0x18), 0.8));
    painter.drawPath(flag);

    QPainterPath stripe;
    stripe.moveTo(8.5, 11);
    stripe.cubicTo(15, 12, 20, 12.3, 25, 12.8);
    stripe.cubicTo(20, 13.5, 15, 14, 8.5, 15);
    stripe.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf5, 0xf0, 0xe1));
    painter.drawPath(stripe);
    return pixmap;
}

// Painted once: the bar and each dialog show the same.
QIcon ProgramIcon() {
    static const QIcon icon = [] {
        QIcon painted;
        for (int size : {16, 24, 32, 48, 64, 128}) painted.addPixmap(ProgramPixmap(size));
        return painted;
    }();
    return icon;
}

}  // namespace pm::qt
