// The view's life and window side: its trick for life, its window class, its message map and its
// keyboard.
#include "TrickView.h"

// The view is constructed with the frame, before any window exists, and sets up the run's one
// performance there.
CTrickView::CTrickView() {
    m_trick.SetUpTrick();
}

CTrickView::~CTrickView() = default;

BEGIN_MESSAGE_MAP(CTrickView, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_CHAR()
END_MESSAGE_MAP()

// The sunken client edge replaces the plain border the frame asks for. The class brush never
// shows, since the view erases its own background.
BOOL CTrickView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(0, IDC_ARROW),
                            static_cast<HBRUSH>(COLOR_WINDOW + 1), 0);
    return TRUE;
}

// A space moves the performance on one screen. Only a change of screen asks for a repaint, and
// then of the whole view with its background; every character still gets the window system's
// usual treatment.
void CTrickView::OnChar(UINT nChar, UINT, UINT) {
    if (m_trick.PressKey(nChar))
        InvalidateRect(nullptr, TRUE);
    Default();
}
