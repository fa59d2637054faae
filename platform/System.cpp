// Metrics, cursors, window classes and string resources.
#include "System.h"

#include "qt/ResourceLookup.h"
#include "qt/SystemState.h"

#include <QApplication>
#include <QMenuBar>

#include <map>
#include <string>

namespace {

// The view's sunken client edge is two pixels on each side; the window manager draws the
// caption outside our top-level widget, so it takes no room in it.
constexpr int kFrameWidth = 2;
constexpr int kCaptionHeight = 0;

// Registered classes by name, with the one attribute that changes how a window behaves here.
std::map<std::string, HCURSOR>& classes() {
    static std::map<std::string, HCURSOR> registered;
    return registered;
}

} // namespace

int AfxMenuBarHeight() {
    static const int height = [] {
        if (!qApp) {
            return 0;
        }
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.addMenu(QString::fromUtf8("游戏(&G)"));
        return probe.sizeHint().height();
    }();
    return height;
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrameWidth;
    case SM_CYCAPTION:
        return kCaptionHeight;
    case SM_CYMENU:
        return AfxMenuBarHeight();
    default:
        return 0;
    }
}

HCURSOR LoadCursor(HINSTANCE, std::uintptr_t lpCursorName) {
    return lpCursorName;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    const std::string name = "Afx:" + std::to_string(nClassStyle) + ":" + std::to_string(hCursor) +
                             ":" + std::to_string(hbrBackground) + ":" + std::to_string(hIcon);
    return classes().try_emplace(name, hCursor).first->first.c_str();
}

bool AfxWndClassHasCursor(LPCTSTR lpszClass) {
    if (!lpszClass) {
        return false;
    }
    auto found = classes().find(lpszClass);
    return found != classes().end() && found->second != 0;
}

LPCTSTR AfxLoadString(UINT nID) {
    const AfxStringResource* s = AfxFindString(nID);
    return s ? s->text : "";
}
