// Sleep shows what was drawn, then waits at least the time asked and at least one screen frame.
#include "System.h"

#include "qt/SystemState.h"
#include "qt/Trace.h"
#include "qt/WindowImpl.h"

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

std::function<bool(DWORD)>& AfxSleepHook() {
    static std::function<bool(DWORD)> hook;
    return hook;
}

void Sleep(DWORD dwMilliseconds) {
    AfxTrace("sleep-begin", static_cast<long>(dwMilliseconds));
    AfxPresentAll();
    const auto& hook = AfxSleepHook();
    if (!hook || hook(dwMilliseconds)) {
        const auto wait = std::max<std::chrono::microseconds>(
            std::chrono::milliseconds(dwMilliseconds), frameTime());
        const auto until = std::chrono::steady_clock::now() + wait;
        // Input that arrives meanwhile stays with the window system until the loop takes it.
        std::this_thread::sleep_until(until);
    }
    AfxTrace("sleep-end");
}
