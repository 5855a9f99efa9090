// The floor for a Qt program's start-up: a bare Qt 6 window with a menu bar
// of ten menus across the screen, nothing else. bench/startup.sh times the
// bar beside it.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"Pennant", "Tasks", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Clock"})
        bar->addMenu(title)->addAction("item");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(0, 0, screen.width(), bar->sizeHint().height());
    bar->setGeometry(0, 0, screen.width(), bar->sizeHint().height());
    window.show();
    return app.exec();
}
