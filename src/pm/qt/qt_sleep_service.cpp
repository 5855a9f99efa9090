/*
 * Waits in a local event loop that leaves user input queued, or simply blocks the thread when
 * there is no application object to run a loop.
 */
#include "pm/qt/qt_sleep_service.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

namespace pm::qt {

void QtSleepService::sleep(ULONG milliseconds) {
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pm::qt
