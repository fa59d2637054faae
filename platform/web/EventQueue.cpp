// The event queue, the turns with the page and the thread's pauses. The page's callbacks only
// post here; the message loop alone waits, so that nothing is suspended inside a callback.
#include "qt/EventQueue.h"

#include "AfxConstants.h"
#include "web/PageCalls.h"

#include <algorithm>
#include <deque>

namespace {

struct QueuedEvent {
    AfxPlatformWindow* target;
    AfxWindowEvent event;
};

std::deque<QueuedEvent>& queue() {
    static std::deque<QueuedEvent> events;
    return events;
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
    // count then says how many there were.
    if (repeatsLast(target, event)) {
        queue().back().event.nRepCnt += event.nRepCnt;
        return;
    }
    queue().push_back({target, event});
    zk_wake();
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

// The page delivers its input between turns of its own event loop, by callbacks that have
// posted already; there is nothing to fetch.
void AfxPumpWindowSystem() {}

void AfxWaitForWindowSystem() {
    if (queue().empty()) {
        zk_wait_for_event();
    }
}

std::function<bool(DWORD)>& AfxSleepHook() {
    static std::function<bool(DWORD)> hook;
    return hook;
}

void AfxPauseThread(DWORD milliseconds) {
    const auto& hook = AfxSleepHook();
    if (!hook || hook(milliseconds)) {
        zk_pause(milliseconds);
    }
}
