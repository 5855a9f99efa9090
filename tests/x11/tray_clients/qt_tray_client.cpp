// A tray program for the tray tests: one QSystemTrayIcon, a square of one
// colour, with a menu (an item, a submenu, a check item, a separator). Qt
// speaks StatusNotifierItem when a watcher with a host is on the session bus
// and XEmbed otherwise. It prints what reaches it, one line each, and reads
// "color <name>", "window" (which prints the XEmbed icon's window, if any)
// and "quit" from its standard input.
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QWidget>
#include <cstdio>

namespace {

QIcon Square(const QString& color) {
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(QColor(color));
        icon.addPixmap(pixmap);
    }
    return icon;
}

void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

const char* ReasonName(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return "Trigger";
        case QSystemTrayIcon::MiddleClick:
            return "MiddleClick";
        case QSystemTrayIcon::Context:
            return "Context";
        case QSystemTrayIcon::DoubleClick:
            return "DoubleClick";
        default:
            return "Unknown";
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString color = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("red");

    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Hello")), &QAction::triggered, [] { Say("menu Hello"); });
    QMenu* more = menu.addMenu(QStringLiteral("More"));
    QObject::connect(more->addAction(QStringLiteral("Deep")), &QAction::triggered, [] { Say("menu Deep"); });
    menu.addSeparator();
    QAction* check = menu.addAction(QStringLiteral("Check"));
    check->setCheckable(true);
    QObject::connect(check, &QAction::toggled, [](bool on) { Say(on ? "menu Check on" : "menu Check off"); });

    QSystemTrayIcon tray(Square(color));
    tray.setToolTip(QStringLiteral("Qt tray client"));
    tray.setContextMenu(&menu);
    QObject::connect(&tray, &QSystemTrayIcon::activated, [](QSystemTrayIcon::ActivationReason reason) {
        Say(QStringLiteral("activated ") + ReasonName(reason));
    });
    tray.show();
    Say(QStringLiteral("shown"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[256];
        const ssize_t got = read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        line[got] = 0;
        const QString command = QString::fromLocal8Bit(line).trimmed();
        if (command.startsWith(QLatin1String("color ")))
            tray.setIcon(Square(command.mid(6)));
        else if (command == QLatin1String("window"))
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0 && widget->isVisible())
                    Say(QStringLiteral("window %1").arg(widget->winId()));
            }
        else if (command == QLatin1String("quit"))
            QApplication::quit();
    });
    return QApplication::exec();
}
