// The queue of messages waiting for delivery, the repaint that comes when it is empty, and the
// deferred last call of destroyed windows.
#include "qt/MessageQueue.h"

#include "Wnd.h"
#include "qt/Trace.h"
#include "qt/WindowImpl.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>

namespace {

// The target is a plain pointer, so a window must pass through AfxForgetWindow before it is
// deleted, or dispatchOne would deliver to freed memory.
struct QueuedMessage {
    CWnd* target;
    AfxMessage msg;
};

std::deque<QueuedMessage>& queue() {
    static std::deque<QueuedMessage> messages;
    return messages;
}

std::vector<CWnd*>& finals() {
    static std::vector<CWnd*> windows;
    return windows;
}

int handlerDepth = 0;

const char* kindOf(UINT message) {
    switch (message) {
    case WM_CHAR:
        return "char";
    case WM_COMMAND:
        return "command";
    case WM_CLOSE:
        return "close";
    case WM_SETFOCUS:
        return "setfocus";
    case WM_PAINT:
        return "paint";
    default:
        return "other";
    }
}

void runFinals() {
    while (!finals().empty()) {
        // Off the list before the call: PostNcDestroy may delete the window, and a handler scope
        // closing inside it enters this loop again, which must not find the same window twice.
        CWnd* wnd = finals().front();
        finals().erase(finals().begin());
        wnd->PostNcDestroy();
    }
}

bool dispatchOne() {
    if (queue().empty()) {
        return false;
    }
    // Copied and popped before delivery, as the handler may post or forget messages and so change
    // the deque.
    const QueuedMessage next = queue().front();
    queue().pop_front();
    AfxDeliver(next.target, next.msg);
    return true;
}

// The first visible window, in creation order, that has an invalid region.
CWnd* windowToPaint() {
    for (CWnd* wnd : AfxLiveWindows()) {
        const AfxWindowImpl& impl = *wnd->GetImpl();
        if (!impl.invalid.isEmpty() && impl.widget && impl.widget->isVisible()) {
            return wnd;
        }
    }
    return nullptr;
}

// WM_PAINT is not queued but made from the invalid region, so unless handling it validates that
// region, the next idle turn picks the same window again.
bool paintOne() {
    CWnd* wnd = windowToPaint();
    if (!wnd) {
        return false;
    }
    AfxMessage paint;
    paint.message = WM_PAINT;
    AfxDeliver(wnd, paint);
    return true;
}

} // namespace

void AfxPostMessage(CWnd* target, const AfxMessage& msg) {
    queue().push_back({target, msg});
}

void AfxForgetWindow(CWnd* wnd) {
    auto& q = queue();
    q.erase(std::remove_if(q.begin(), q.end(),
                           [wnd](const QueuedMessage& m) { return m.target == wnd; }),
            q.end());
    auto& f = finals();
    f.erase(std::remove(f.begin(), f.end(), wnd), f.end());
}

void AfxDeliver(CWnd* target, const AfxMessage& msg) {
    // The trace after the handler needs only this literal, as the target may be gone by then.
    const char* kind = kindOf(msg.message);
    AfxTrace("take", kind);
    target->SendMessage(msg);
    AfxTrace("done", kind);
}

bool AfxRunOnce() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // With two messages queued and a window invalid, two turns deliver and the third paints, if
    // the handlers post nothing more.
    return dispatchOne() || paintOne();
}

void AfxWaitForEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

AfxHandlerScope::AfxHandlerScope() {
    ++handlerDepth;
}

AfxHandlerScope::~AfxHandlerScope() {
    // Scopes nest: going from 2 to 1 leaves the finals waiting, from 1 to 0 runs them.
    if (--handlerDepth == 0) {
        runFinals();
    }
}

void AfxDeferFinal(CWnd* wnd) {
    finals().push_back(wnd);
    if (handlerDepth == 0) {
        runFinals();
    }
}
