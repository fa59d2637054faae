// The main frame's window: caption and system menu only, its own class, sized around the layout.
#include "Geometry.h"
#include "MainFrame.h"

namespace {
constexpr LONG kFrameStyle = static_cast<LONG>(WS_CAPTION | WS_SYSMENU | FWS_ADDTOTITLE);
static_assert(kFrameStyle == 0x00C88000);
} // namespace

// The style replaces every bit the framework or the caller proposed, so the window has no sizing
// border and no minimise or maximise box. The frame has no sunken edge of its own; the view has
// one. The outer size adds the system's sizing-border, caption and menu-bar sizes to the layout
// area, and the position is left to the system.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = kFrameStyle;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    cs.cx = 2 * GetSystemMetrics(SM_CXFRAME) + kLayoutWidth;
    cs.cy = 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYMENU) +
            GetSystemMetrics(SM_CYCAPTION) + kLayoutHeight;
    return TRUE;
}
