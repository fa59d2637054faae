// The event queue: what every room posts, in order, with the repeats of a held key folded.
#include "room/EventQueue.h"

#include "room/EventLoop.h"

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
    using Kind = AfxWindowEvent::Kind;
    if (queue().empty() || event.kind != Kind::Char || !event.autoRepeat) {
        return false;
    }
    const QueuedEvent& last = queue().back();
    return last.target == target && last.event.kind == Kind::Char &&
           last.event.nChar == event.nChar && last.event.autoRepeat;
}

void post(AfxPlatformWindow* target, const AfxWindowEvent& event) {
    // Key repeats that pile up while a handler runs fold into the one still waiting, whose repeat
    // count then says how many there were: the repeats of a held key are one message however long
    // the program was busy. At idle each repeat is taken before the next comes, and stays a
    // message of its own.
    if (repeatsLast(target, event)) {
        queue().back().event.nRepCnt += event.nRepCnt;
    } else {
        queue().push_back({target, event});
    }
    AfxWakeWindowSystem();
}

AfxWindowEvent eventOf(AfxWindowEvent::Kind kind) {
    AfxWindowEvent event;
    event.kind = kind;
    return event;
}

} // namespace

void AfxPostChar(AfxPlatformWindow* target, UINT nChar, UINT nRepCnt, bool autoRepeat) {
    AfxWindowEvent typed = eventOf(AfxWindowEvent::Kind::Char);
    typed.nChar = nChar;
    typed.nRepCnt = nRepCnt;
    typed.autoRepeat = autoRepeat;
    post(target, typed);
}

void AfxPostCommand(AfxPlatformWindow* target, UINT nID) {
    AfxWindowEvent command = eventOf(AfxWindowEvent::Kind::Command);
    command.nID = nID;
    post(target, command);
}

void AfxPostClose(AfxPlatformWindow* target) {
    post(target, eventOf(AfxWindowEvent::Kind::Close));
}

void AfxPostFocus(AfxPlatformWindow* target) {
    post(target, eventOf(AfxWindowEvent::Kind::Focus));
}

void AfxPostSize(AfxPlatformWindow* target, int cx, int cy) {
    AfxWindowEvent sized = eventOf(AfxWindowEvent::Kind::Size);
    sized.cx = cx;
    sized.cy = cy;
    post(target, sized);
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
