// The event queue, the window system's event loop turns and the thread's pauses.
#include "qt/EventQueue.h"

#include "AfxConstants.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

namespace {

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
    return std::chrono::microseconds(static_cast<long long>(1e6 / hertz + 0.5));
}

// An autorepeat of the same character for the same window as the last event waiting, which is
// itself an autorepeat.
bool repeatsLast(AfxPlatformWindow* target, const AfxWindowEvent& event) {
    if (queue().empty() || event.message != WM_CHAR || !(event.nFlags & KF_REPEAT)) {
        return false;
    }
    const QueuedEvent& last = queue().back();
    return last.target == target && last.event.message == WM_CHAR &&
           last.event.nChar == event.nChar && (last.event.nFlags & KF_REPEAT);
}

} // namespace

void AfxPostWindowEvent(AfxPlatformWindow* target, const AfxWindowEvent& event) {
    // Key repeats that pile up while a handler runs fold into the one still waiting, whose repeat
    // count then says how many there were: the repeats of a held key are one message however long
    // the program was busy. At idle each repeat is taken before the next comes, and stays a
    // message of its own.
    if (repeatsLast(target, event)) {
        queue().back().event.nRepCnt += event.nRepCnt;
        return;
    }
    queue().push_back({target, event});
}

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
    if (!hook || hook(milliseconds)) {
        const auto wait = std::max<std::chrono::microseconds>(
            std::chrono::milliseconds(milliseconds), frameTime());
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + wait);
    }
}
