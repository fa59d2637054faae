// The live-window registry, child placement, surfaces and presenting drawn pixels.
#include "qt/WindowImpl.h"

#include "qt/MessageQueue.h"
#include "qt/Trace.h"

#include <QPainter>

#include <algorithm>

namespace {
// A sunken client edge is two pixels wide, a plain border one.
constexpr int kClientEdgeWidth = 2;
constexpr int kBorderWidth = 1;
} // namespace

// Only a child has an edge here; both styles add up, so a child with a client edge and a border
// gets 2 + 1 = 3 pixels on each side.
int AfxWindowImpl::nonClientWidth() const {
    if (kind != AfxWindowKind::Child) {
        return 0;
    }
    return ((exStyle & WS_EX_CLIENTEDGE) ? kClientEdgeWidth : 0) +
           ((style & WS_BORDER) ? kBorderWidth : 0);
}

QPoint AfxWindowImpl::clientOrigin() const {
    const int edge = nonClientWidth();
    return QPoint(edge, edge + menuHeight);
}

QSize AfxWindowImpl::clientSize() const {
    if (!widget) {
        return QSize(0, 0);
    }
    const int edge = nonClientWidth();
    const QSize outer = widget->size();
    // The edge is taken off both sides, the menu only off the height: a 100 x 50 child with a
    // 3-pixel edge and no menu leaves 94 x 44. A widget smaller than its frame gives 0, not a
    // negative size.
    return QSize(std::max(0, outer.width() - 2 * edge),
                 std::max(0, outer.height() - 2 * edge - menuHeight));
}

std::vector<CWnd*>& AfxLiveWindows() {
    static std::vector<CWnd*> windows;
    return windows;
}

void AfxAttachWidget(CWnd* wnd, AfxWindowKind kind, QWidget* widget) {
    AfxWindowImpl& impl = *wnd->GetImpl();
    impl.kind = kind;
    impl.widget = widget;
    AfxLiveWindows().push_back(wnd);
}

// The window leaves the list before its widget is deleted, so a lookup made during the deletion no
// longer finds it.
void AfxDetachWidget(CWnd* wnd) {
    auto& live = AfxLiveWindows();
    live.erase(std::remove(live.begin(), live.end(), wnd), live.end());
    AfxForgetWindow(wnd);
    AfxWindowImpl& impl = *wnd->GetImpl();
    delete impl.widget.data();
    impl.widget = nullptr;
    impl.surface = QImage();
    impl.invalid = QRegion();
    impl.eraseWanted = false;
    impl.drawn = QRect();
}

CWnd* AfxWindowOfWidget(const QWidget* widget) {
    for (CWnd* wnd : AfxLiveWindows()) {
        if (wnd->GetImpl()->widget == widget) {
            return wnd;
        }
    }
    return nullptr;
}

void AfxPlaceChild(CWnd* child, const QRect& rectInParentClient) {
    AfxWindowImpl& impl = *child->GetImpl();
    if (!impl.widget) {
        return;
    }
    QPoint origin(0, 0);
    if (impl.parent && impl.parent->GetImpl()) {
        origin = impl.parent->GetImpl()->clientOrigin();
    }
    // The parent's edge and menu shift the child: with no edge and a menu 20 high, a child at (10,
    // 5) lands at (10, 25). The geometry must be set before clientSize() is read below.
    impl.widget->setGeometry(rectInParentClient.translated(origin));
    const QSize client = impl.clientSize();
    // A new size keeps the old pixels at the top left and asks for a full redraw; a mere move
    // keeps the surface as it is.
    if (impl.hasSurface() && impl.surface.size() != client) {
        QImage surface(client, QImage::Format_RGB32);
        surface.fill(Qt::white);
        if (!impl.surface.isNull()) {
            QPainter painter(&surface);
            painter.drawImage(0, 0, impl.surface);
        }
        impl.surface = surface;
        impl.invalid = QRegion(QRect(QPoint(0, 0), client));
        impl.eraseWanted = true;
    }
}

void AfxNoteDrawn(AfxWindowImpl& impl, const QRect& rect) {
    // One bounding rectangle, so two small drawings in opposite corners present everything between
    // them.
    impl.drawn = impl.drawn.united(rect.intersected(impl.surface.rect()));
}

void AfxPresent(AfxWindowImpl& impl) {
    // A hidden window keeps its drawn area for a later call.
    if (impl.drawn.isEmpty() || !impl.widget || !impl.widget->isVisible()) {
        return;
    }
    const QRect area = impl.drawn.translated(impl.clientOrigin());
    // Cleared before repaint(), which paints at once, so that anything noted meanwhile is kept for
    // the next call.
    impl.drawn = QRect();
    AfxTrace("present");
    impl.widget->repaint(area);
}

void AfxPresentAll() {
    // A copy: presenting never creates or destroys windows, but the list is not ours to hold.
    const std::vector<CWnd*> live = AfxLiveWindows();
    for (CWnd* wnd : live) {
        AfxPresent(*wnd->GetImpl());
    }
}

void AfxInvalidateTree(CWnd* wnd, bool erase) {
    for (CWnd* other : AfxLiveWindows()) {
        // The walk starts at the window itself, so wnd is included along with its live descendants
        // at any depth.
        for (CWnd* up = other; up; up = up->GetImpl()->parent) {
            if (up == wnd) {
                AfxWindowImpl& impl = *other->GetImpl();
                if (impl.hasSurface()) {
                    impl.invalid = QRegion(QRect(QPoint(0, 0), impl.clientSize()));
                    // An erase already wanted is not withdrawn by a call without one.
                    impl.eraseWanted = impl.eraseWanted || erase;
                }
                break;
            }
        }
    }
}
