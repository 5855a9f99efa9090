#include "pm/qt/qt_system_values.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "pm/qt/coordinates.h"
#include "pm/window.h"

namespace pm::qt {

namespace {

// A monitor change comes as a burst of screen signals; one notice follows
// once they have settled and the window manager has made its own moves
// (openbox pulls windows that hang off a changed screen back onto it).
constexpr int kSettleMilliseconds = 250;

}  // namespace

LONG QtSystemValues::querySysValue(LONG id) {
    switch (id) {
        case SV_CXSCREEN:
            return PrimaryScreenRect().width();
        case SV_CYSCREEN:
            return PrimaryScreenRect().height();
        case SV_CYMENU:
            if (menuHeight_ == 0) {
                QMenuBar bar;
                bar.setNativeMenuBar(false);
                bar.addAction(QStringLiteral("Pennant"));
                menuHeight_ = bar.sizeHint().height();
            }
            return menuHeight_;
        default:
            return 0;
    }
}

void QtSystemValues::routeChanges(HWND window) {
    settle_.reset();
    watching_.reset();
    window_ = window;
    if (window == NULLHANDLE) return;

    watching_ = std::make_unique<QObject>();
    settle_ = std::make_unique<QTimer>();
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMilliseconds);
    QObject::connect(settle_.get(), &QTimer::timeout, [this] { WinPostMsg(window_, WM_SYSVALUECHANGED, 0, 0); });

    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    QObject::connect(app, &QGuiApplication::primaryScreenChanged, watching_.get(), [this] { changed(); });
    QObject::connect(app, &QGuiApplication::screenAdded, watching_.get(), [this](QScreen* screen) {
        watchScreen(screen);
        changed();
    });
    QObject::connect(app, &QGuiApplication::screenRemoved, watching_.get(), [this] { changed(); });
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
}

void QtSystemValues::watchScreen(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, watching_.get(), [this] { changed(); });
}

void QtSystemValues::changed() {
    if (settle_) settle_->start();
}

}  // namespace pm::qt
