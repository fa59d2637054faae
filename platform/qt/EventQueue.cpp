// The event queue, the window system's event loop turns and the thread's pauses.
#include "qt/EventQueue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

namespace {

// Keeps window events in one first-in, first-out queue for the process, and gives the thread its
// turns with Qt's event loop and its pauses. While Qt's events are processed, widgets may post
// here; the events are then taken one by one until none is left. The queue holds bare window
// pointers and has no lock, so it belongs to one thread, and a window's events must be dropped
// before the window is destroyed.
struct QueuedEvent {
    AfxPlatformWindow* target;
    AfxWindowEvent event;
};

std::deque<QueuedEvent>& queue() {
    static std::deque<QueuedEvent> events;
    return events;
}

// One refresh of the primary screen; 60 Hz when the screen does not say.
std::chrono::microseconds frameTime() {
    double hertz = 60.0;
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen();
            screen && screen->refreshRate() >= 1.0) {
            hertz = screen->refreshRate();
        }
    }
    // Rounds to the nearest microsecond: 60 Hz gives 16667.
    return std::chrono::microseconds(static_cast<long long>(1e6 / hertz + 0.5));
}

} // namespace

void AfxPostWindowEvent(AfxPlatformWindow* target, const AfxWindowEvent& event) {
    queue().push_back({target, event});
}

// When the queue is empty, target and event are left as they were.
bool AfxTakeWindowEvent(AfxPlatformWindow*& target, AfxWindowEvent& event) {
    if (queue().empty()) {
        return false;
    }
    target = queue().front().target;
    event = queue().front().event;
    queue().pop_front();
    return true;
}

void AfxDropWindowEvents(const AfxPlatformWindow* target) {
    auto& q = queue();
    q.erase(std::remove_if(q.begin(), q.end(),
                           [target](const QueuedEvent& e) { return e.target == target; }),
            q.end());
}

void AfxPumpWindowSystem() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void AfxWaitForWindowSystem() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::function<bool(DWORD)>& AfxSleepHook() {
    static std::function<bool(DWORD)> hook;
    return hook;
}

void AfxPauseThread(DWORD milliseconds) {
    const auto& hook = AfxSleepHook();
    // With no hook set the wait always happens; at 60 Hz a pause of 5 ms lasts at least 16.667 ms.
    if (!hook || hook(milliseconds)) {
        const auto wait = std::max<std::chrono::microseconds>(
            std::chrono::milliseconds(milliseconds), frameTime());
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + wait);
    }
}
