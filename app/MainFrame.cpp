// The main frame: its window, its creation with the view as its only pane, focus forwarding and
// command routing.
#include "MainFrame.h"

#include "Geometry.h"

namespace {
// Caption and system menu only.
constexpr LONG kFrameStyle = static_cast<LONG>(WS_CAPTION | WS_SYSMENU | FWS_ADDTOTITLE);
static_assert(kFrameStyle == 0x00C88000);
constexpr DWORD kViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;
static_assert(kViewStyle == 0x50800000);
constexpr const char* kViewAccessibleName = "车厢魔术";
} // namespace

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

// The frame's window has a class of its own and is sized around the layout. The style replaces
// every bit the framework or the caller proposed, so the window has no sizing border and no
// minimise or maximise box. The frame has no sunken edge of its own; the view has one. The outer
// size adds the system's sizing-border, caption and menu-bar sizes to the layout area, and the
// view's sunken edge, which lies inside the frame's client area around the layout area; the
// position is left to the system.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = kFrameStyle;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    cs.cx = 2 * GetSystemMetrics(SM_CXFRAME) + 2 * GetSystemMetrics(SM_CXEDGE) + kLayoutWidth;
    cs.cy = 2 * GetSystemMetrics(SM_CYFRAME) + 2 * GetSystemMetrics(SM_CYEDGE) +
            GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYCAPTION) + kLayoutHeight;
    return TRUE;
}

// The view is created empty; the frame's layout then sizes it to the whole client area. Without
// the view there is nothing to perform, so the frame's creation fails with it.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTrickView.Create(nullptr, nullptr, kViewStyle, CRect(0, 0, 0, 0), this,
                               AFX_IDW_PANE_FIRST, nullptr))
        return -1;
    m_wndTrickView.SetAccessibleName(kViewAccessibleName);
    return 0;
}

// Whenever the frame is given the focus it hands it on, so that typed characters always reach
// the view.
void CMainFrame::OnSetFocus(CWnd*) {
    m_wndTrickView.SetFocus();
}

// Every command is offered to the view before the frame's own routing, which goes on to the
// application object.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (m_wndTrickView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
