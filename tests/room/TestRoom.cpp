// The test's room: its windows, its wake and its trace.
#include "TestRoom.h"

#include "room/EventLoop.h"
#include "room/Trace.h"

namespace {

int wakes = 0;

} // namespace

TestWindow::TestWindow(AfxWindowKind kind, TestWindow* parent, int cx, int cy)
    : AfxRoomWindow(kind, parent), m_cx(cx), m_cy(cy) {}

// The first hidden window on the way up decides. The cast holds because the constructor takes only
// a TestWindow as parent.
bool TestWindow::isVisible() const {
    for (const AfxRoomWindow* w = this; w; w = w->parent()) {
        if (!static_cast<const TestWindow*>(w)->m_visible) {
            return false;
        }
    }
    return true;
}

void TestWindow::place(const RECT& rect) {
    // The size is set before surfaceRenewed is called, so that whatever asks for clientRect or
    // surfaceBounds from there gets the new one.
    m_cx = rect.right - rect.left;
    m_cy = rect.bottom - rect.top;
    if (hasSurface()) {
        surfaceRenewed();
    }
}

RECT TestWindow::surfaceBounds() const {
    return hasSurface() ? clientRect() : RECT{};
}

int TestWakes() {
    return wakes;
}

std::vector<TestEvent> TestTakeEvents() {
    std::vector<TestEvent> taken;
    // The condition itself takes the next event into next, and the loop ends when the queue has
    // none left.
    for (TestEvent next; AfxTakeWindowEvent(next.target, next.event);) {
        taken.push_back(next);
    }
    return taken;
}

void AfxWakeWindowSystem() {
    ++wakes;
}

bool AfxTraceOpen() {
    return false;
}

void AfxTraceWrite(const std::string&) {}
