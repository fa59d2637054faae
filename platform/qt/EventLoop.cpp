// The thread's turns with Qt's event loop, and its pauses, each at least one frame long.
#include "room/EventLoop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// One refresh of the primary screen; 60 Hz when the screen does not say.
std::chrono::microseconds frameTime() {
    double hertz = 60.0;
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen();
            screen && screen->refreshRate() >= 1.0) {
            hertz = screen->refreshRate();
        }
    }
    return std::chrono::microseconds(static_cast<long long>(1e6 / hertz + 0.5));
}

} // namespace

void AfxPumpWindowSystem() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void AfxWaitForWindowSystem() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A post comes from inside Qt's event delivery (a widget's handler, a queued call), whose wait
// returns once Qt has delivered, or from the program's own calls while the loop is not waiting:
// there is never a wait to end.
void AfxWakeWindowSystem() {}

void AfxPauseThread(DWORD milliseconds) {
    const auto wait = std::max(AfxShortestPause(milliseconds), frameTime());
    std::this_thread::sleep_until(std::chrono::steady_clock::now() + wait);
}

void AfxRunSoon(std::function<void()> task) {
    if (task && qApp) {
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    }
}
