// The test hooks over the browser's room on the desktop, where the null page stands in for the
// browser: typing, exposing and closing as the page's callbacks would, and reading back a
// window's surface and what the page showed of it. They answer the hooks of AfxTesting.h that the
// drawing and screen tests use.
#include "AfxBrowserRoomTesting.h"
#include "AfxTesting.h"

#include "NullPage.h"
#include "WinApp.h"
#include "Wnd.h"
#include "room/EventQueue.h"
#include "web/WebWindow.h"

#include <cstdio>
#include <cstdlib>

namespace {

AfxWebWindow* webWindowOf(const CWnd* wnd) {
    return wnd ? static_cast<AfxWebWindow*>(wnd->GetPlatformWindow().get()) : nullptr;
}

// The top-level window that holds the window.
AfxWebWindow* topLevelOf(AfxWebWindow* window) {
    while (window && window->parent()) {
        window = static_cast<AfxWebWindow*>(window->parent());
    }
    return window;
}

// Where the page's keys go: the window with the focus, or else the main window.
AfxPlatformWindow* keyTarget() {
    if (AfxPlatformWindow* focused = AfxFocusedWindow()) {
        return focused;
    }
    const CWinApp* app = AfxGetApp();
    return app ? webWindowOf(app->m_pMainWnd) : nullptr;
}

} // namespace

void AfxTestInit(int&, char**, const AfxTestScreen& screen) {
    // The null page has one screen, one device pixel to a view pixel, and needs nothing started.
    if (!screen.scaleFactor.empty() || !screen.dotsPerInch.empty()) {
        std::fputs("the null page has no scaled screens\n", stderr);
        std::exit(2);
    }
}

void AfxTestTypeChar(UINT nChar, UINT nRepCnt) {
    if (AfxPlatformWindow* target = keyTarget()) {
        AfxPostChar(target, nChar, nRepCnt, nRepCnt > 1);
    }
}

// No canvas is ever covered in the page; uncovering a window has it and every window below it
// repainted with erasing, as in the Qt room.
void AfxTestExpose(CWnd* pWnd) {
    if (AfxWebWindow* top = topLevelOf(webWindowOf(pWnd))) {
        top->invalidateTree(true);
    }
}

// As the page's close box does.
void AfxTestRequestClose(CWnd* pWnd) {
    if (AfxWebWindow* top = topLevelOf(webWindowOf(pWnd))) {
        AfxPostClose(top);
    }
}

// A window's surface; a frame or a dialog has none of its own, and gives no pixels.
std::vector<COLORREF> AfxTestGrabClient(CWnd* pWnd, int* pWidth, int* pHeight) {
    AfxWebWindow* window = webWindowOf(pWnd);
    std::vector<COLORREF> pixels;
    int width = 0;
    int height = 0;
    if (window && window->hasSurface()) {
        const AfxSurface& surface = window->surface();
        width = surface.width();
        height = surface.height();
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.push_back(surface.pixel(x, y));
            }
        }
    }
    if (pWidth) {
        *pWidth = width;
    }
    if (pHeight) {
        *pHeight = height;
    }
    return pixels;
}

std::vector<COLORREF> AfxTestShownClient(CWnd* pWnd, int* pWidth, int* pHeight) {
    const AfxWebWindow* window = webWindowOf(pWnd);
    return AfxNullPageShown(window ? window->id() : 0, pWidth, pHeight);
}
