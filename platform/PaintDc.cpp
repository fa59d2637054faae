// The paint context of a repaint and the context on a window's whole client area.
//
// Inside a paint, what is drawn reaches the screen at every pause of an animation and when the
// paint ends; a client context closed outside any paint shows its drawing at once.
#include "Dc.h"

#include "Wnd.h"
#include "qt/DcImpl.h"
#include "qt/Trace.h"
#include "qt/WindowImpl.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {
    AfxTrace("paint-begin");
    m_pImpl->window = pWnd;
    AfxWindowImpl& impl = *pWnd->GetImpl();
    ++impl.openPaints;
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
    AfxWindowImpl& impl = *m_pWnd->GetImpl();
    --impl.openPaints;
    if (m_pWnd->HasWindow()) {
        AfxPresent(impl);
    }
    AfxTrace("paint-end");
}

CClientDC::CClientDC(CWnd* pWnd) : m_pWnd(pWnd) {
    m_pImpl->window = pWnd;
}

CClientDC::~CClientDC() {
    AfxWindowImpl& impl = *m_pWnd->GetImpl();
    if (impl.openPaints == 0 && m_pWnd->HasWindow()) {
        AfxPresent(impl);
    }
}
