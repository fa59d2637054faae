// The main frame's class information, message map, focus forwarding and command routing.
#include "MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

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
