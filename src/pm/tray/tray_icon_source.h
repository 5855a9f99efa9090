// Between a tray protocol and the tray's row of icons: a protocol says when
// its icons changed and hears when one was clicked. StatusNotifierItem icons
// are pictures; an XEmbed icon is another program's window, which its
// protocol puts where the row keeps a slot for it.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace pm::tray {

struct TrayIcon {
    QString key;         // stable while the icon lives, unique within its source
    quint64 order = 0;   // when its program registered (NextTrayOrder), across sources
    QIcon picture;       // shown unless the icon is a window
    quint32 window = 0;  // an XEmbed icon window, 0 for a picture
    QString toolTip;
};

enum class TrayClick { Primary, Middle, Context, Wheel };

struct TrayClickEvent {
    TrayClick kind = TrayClick::Primary;
    QPoint screenPos;  // in the X screen's pixels
    int wheelDelta = 0;
    bool horizontal = false;
};

class TrayIconSource : public QObject {
    Q_OBJECT
  public:
    // Starts or stops serving icons; a stopped source lets go of all of them.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual std::vector<TrayIcon> icons() const = 0;
    virtual void clicked(const QString& key, const TrayClickEvent& event) = 0;
    // A window icon's slot is shown, or has moved or changed size: `place`
    // is its rectangle in the bar's own X window, in pixels.
    virtual void placed(const QString&, quint32 /*barWindow*/, QRect /*place*/) {}

  signals:
    void iconsChanged();
};

// A number that grows with every registration, so that icons of both
// protocols stand in the order their programs came.
quint64 NextTrayOrder();

}  // namespace pm::tray
