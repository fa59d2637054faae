// The paint context of a repaint and the context on a window's whole client area; both show
// what they drew when they close.
#include "Dc.h"

#include "Wnd.h"
#include "qt/DcImpl.h"
#include "qt/Trace.h"
#include "qt/WindowImpl.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    AfxTrace("paint-begin");
    m_pImpl->window = pWnd;
    AfxWindowImpl& impl = *pWnd->GetImpl();
    // Like BeginPaint: the region is taken and validated now, so invalidations made while
    // painting bring another repaint.
    m_pImpl->clip = impl.invalid;
    impl.invalid = QRegion();
    const bool erase = impl.eraseWanted;
    impl.eraseWanted = false;
    if (erase && pWnd->HasWindow()) {
        AfxMessage msg;
        msg.message = WM_ERASEBKGND;
        msg.pDC = this;
        pWnd->SendMessage(msg);
    }
}

CPaintDC::~CPaintDC() {
    if (m_pWnd->HasWindow()) {
        AfxPresent(*m_pWnd->GetImpl());
    }
    AfxTrace("paint-end");
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    m_pImpl->window = pWnd;
}

CClientDC::~CClientDC() {
    if (m_pWnd->HasWindow()) {
        AfxPresent(*m_pWnd->GetImpl());
    }
}
