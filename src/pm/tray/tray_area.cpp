/*
 * Builds a row of square icon widgets from what the tray sources list, and carries clicks, wheel
 * turns and slot places back to them. A source's change signal leads to a refresh, which gathers
 * and sorts the icons, reuses widgets by source and key where it can, and fits the row's width.
 * Pictures are painted here, while a window icon gets a slot that reports its rectangle whenever
 * it, the row or a widget around them moves or changes size.
 */
#include "pm/tray/tray_area.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace pm::tray {
namespace {

// From Qt's device-independent units to pixels: at a ratio of 2, (100.5, 20) becomes (201, 40).
QPoint ScreenPixels(const QWidget* widget, QPointF globalPos) {
    return (globalPos * widget->devicePixelRatioF()).toPoint();
}

// The clicks every icon takes, whatever it shows.
class IconButton : public QWidget {
  public:
    IconButton(TrayIconSource* source, QString key, QWidget* parent)
        : QWidget(parent), source_(source), key_(std::move(key)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it; letting go outside gives up the click.
        if (!rect().contains(event->position().toPoint())) return;
        TrayClickEvent click;
        click.screenPos = ScreenPixels(this, event->globalPosition());
        switch (event->button()) {
            case Qt::LeftButton:
                click.kind = TrayClick::Primary;
                break;
            case Qt::MiddleButton:
                click.kind = TrayClick::Middle;
                break;
            case Qt::RightButton:
                click.kind = TrayClick::Context;
                break;
            default:
                return;
        }
        source_->clicked(key_, click);
    }
    // Accepting the press makes this widget the one that gets the release; an ignored press would
    // go on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // The bar's own right-click menu is not for the icons.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override {
        const QPoint delta = event->angleDelta();
        // Without this, an event with no angle would go out as a horizontal turn of 0.
        if (delta.isNull()) return;
        TrayClickEvent click;
        click.kind = TrayClick::Wheel;
        click.screenPos = ScreenPixels(this, event->globalPosition());
        // The vertical axis wins when both turn: (30, 120) is sent as 120 vertical, (30, 0) as 30
        // horizontal.
        click.horizontal = delta.y() == 0;
        click.wheelDelta = click.horizontal ? delta.x() : delta.y();
        source_->clicked(key_, click);
    }

    // Not owned. Together with the key it names the icon, as keys are unique only within one
    // source.
    TrayIconSource* source_;
    QString key_;
};

class PictureButton : public IconButton {
  public:
    using IconButton::IconButton;
    void setPicture(const QIcon& picture) {
        picture_ = picture;
        update();
    }

  protected:
    // QIcon picks the pixmap for the painter's scale, so icons stay crisp at 2.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        picture_.paint(&painter, rect());
    }

  private:
    QIcon picture_;
};

// The room for a program's icon window, which its protocol keeps over this
// rectangle of the bar's window; told again whenever it moves or changes
// size, also with the widgets around it.
class WindowSlot : public IconButton {
  public:
    using IconButton::IconButton;
    void tell() {
        // A hidden slot has no place to tell; showing it tells again.
        if (!isVisible() || !window()->windowHandle()) return;
        const qreal scale = devicePixelRatioF();
        const QPoint at = mapTo(window(), QPoint(0, 0));
        // At a scale of 1.5, a slot of side 20 at (10, 0) is told as 30 by 30 pixels at (15, 0).
        const QRect place(QPoint(qRound(at.x() * scale), qRound(at.y() * scale)), size() * scale);
        source_->placed(key_, quint32(window()->winId()), place);
    }

  protected:
    void showEvent(QShowEvent*) override { tell(); }
    void resizeEvent(QResizeEvent*) override { tell(); }
    void moveEvent(QMoveEvent*) override { tell(); }
};

}  // namespace

TrayArea::TrayArea(std::vector<TrayIconSource*> sources, QWidget* parent) : QWidget(parent), sources_(sources) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (TrayIconSource* source : sources_) connect(source, &TrayIconSource::iconsChanged, this, &TrayArea::refresh);
    refresh();
}

void TrayArea::setIconSide(int side) {
    if (side == side_) return;
    // Never below 1, so a bar without height still gives a valid size.
    side_ = std::max(1, side);
    for (auto& [key, button] : buttons_) {
        if (button) button->setFixedSize(side_, side_);
    }
    fitRow();
    if (onWidthChange) onWidthChange();
}

QWidget* TrayArea::makeButton(TrayIconSource* source, const TrayIcon& icon) {
    QWidget* button = icon.window ? static_cast<QWidget*>(new WindowSlot(source, icon.key, this))
                                  : static_cast<QWidget*>(new PictureButton(source, icon.key, this));
    button->setFixedSize(side_, side_);
    return button;
}

// Exactly as wide as its icons: room the bar's corner gives beyond that
// would be spread around them.
void TrayArea::fitRow() {
    // Three icons of side 24 make 72 by 24; no icons make a width of 0.
    setFixedSize(side_ * int(buttons_.size()), side_);
    // Places the icons now, not at a later layout event, so they stand right before the bar is
    // told.
    layout()->activate();
}

// A slot moves with every widget it sits in, and only hears of its own moves.
void TrayArea::showEvent(QShowEvent*) {
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        // Taking the filter off first keeps a single one on each widget however often the row is
        // shown.
        above->removeEventFilter(this);
        above->installEventFilter(this);
        if (above->isWindow()) break;
    }
    tellSlots();
}

bool TrayArea::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) tellSlots();
    // Only listens: the widgets above still handle their own events.
    return false;
}

// The filter sits on the widgets above, not on the row, and the slots' own positions stay the same
// when the row moves.
void TrayArea::moveEvent(QMoveEvent*) { tellSlots(); }

void TrayArea::tellSlots() {
    for (auto& [key, button] : buttons_) {
        if (auto* slot = dynamic_cast<WindowSlot*>(button.data())) slot->tell();
    }
}

void TrayArea::refresh() {
    struct Shown {
        TrayIconSource* source;
        TrayIcon icon;
    };
    std::vector<Shown> shown;
    for (TrayIconSource* source : sources_) {
        for (TrayIcon& icon : source->icons()) shown.push_back({source, std::move(icon)});
    }
    // Stable, so icons with equal order numbers keep the sequence of the sources and of each
    // source's list.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Shown& a, const Shown& b) { return a.icon.order < b.icon.order; });

    const bool wasVisible = !buttons_.empty();
    auto* row = static_cast<QHBoxLayout*>(layout());
    std::map<Key, QPointer<QWidget>> kept;
    for (const Shown& entry : shown) {
        const Key key{entry.source, entry.icon.key};
        QWidget* button = nullptr;
        if (auto found = buttons_.find(key); found != buttons_.end() && found->second) {
            const bool isSlot = dynamic_cast<WindowSlot*>(found->second.data()) != nullptr;
            if (isSlot == (entry.icon.window != 0)) button = found->second;
        }
        if (!button) button = makeButton(entry.source, entry.icon);
        if (auto* picture = dynamic_cast<PictureButton*>(button)) picture->setPicture(entry.icon.picture);
        button->setToolTip(entry.icon.toolTip);
        // Taking a reused widget out and adding it at the end brings the row into the sorted
        // order.
        row->removeWidget(button);
        row->addWidget(button, 0, Qt::AlignLeft | Qt::AlignTop);
        button->show();
        kept[key] = button;
        buttons_.erase(key);
    }
    // What is left here belongs to icons that no source lists any more.
    for (auto& [key, button] : buttons_) delete button.data();
    buttons_ = std::move(kept);
    setVisible(!buttons_.empty());
    fitRow();
    // Told only after the row has its new size. From empty to empty no width changes, so the bar
    // is left alone.
    if (onWidthChange && (wasVisible || !buttons_.empty())) onWidthChange();
}

}  // namespace pm::tray
