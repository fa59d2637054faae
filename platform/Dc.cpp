// Drawing contexts: memory contexts, object selection, the drawing calls, and the contexts of a
// repaint and of a window's client area.
#include "Dc.h"

#include "System.h"
#include "Wnd.h"
#include "room/DrawingContext.h"
#include "room/Trace.h"

namespace {

// Selects next (when given) as the current object of its kind and returns the one before.
template <typename Object> Object* select(Object*& current, Object* next) {
    // A null next changes nothing and gives back the current object, so the result is the object
    // that was current before the call either way.
    Object* previous = current;
    if (next) {
        current = next;
    }
    return previous;
}

} // namespace

CDC::CDC() : m_pImpl(AfxCreateDrawingContext()) {
    m_defaultPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_defaultBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_defaultFont.CreatePointFont(kAfxSystemFontTenthsOfPoint, kAfxSystemFontFace);
    // The implementation starts with a black one-unit pen, a white brush and the system font, so
    // drawing has tools before the first SelectObject.
    m_pImpl->usePen(*m_defaultPen.GetImpl());
    m_pImpl->useBrush(*m_defaultBrush.GetImpl());
    m_pImpl->useFont(*m_defaultFont.GetImpl());
}

CDC::~CDC() = default;

// The context passed in is ignored, and the call always reports success.
BOOL CDC::CreateCompatibleDC(CDC*) {
    m_pImpl->makeMemory();
    // Recording the default bitmap lets the first bitmap selection return a real object, which the
    // caller can select again later to detach its own.
    m_pBitmap = &m_defaultBitmap;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    return m_pImpl->release() ? TRUE : FALSE;
}

// The drawing side and the recorded pointer change together; a null font skips both and only
// reports the current one. The pen and brush overloads work the same way.
CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont) {
        m_pImpl->useFont(*pFont->GetImpl());
    }
    return select(m_pFont, pFont);
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen) {
        m_pImpl->usePen(*pPen->GetImpl());
    }
    return select(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush) {
        m_pImpl->useBrush(*pBrush->GetImpl());
    }
    return select(m_pBrush, pBrush);
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    // Only a memory context takes a bitmap; it becomes the surface the context draws on.
    if (!m_pImpl->isMemory() || !pBitmap) {
        // Here null means the selection was refused, even when a bitmap is currently selected.
        return nullptr;
    }
    m_pImpl->useBitmap(*pBitmap->GetImpl());
    return select(m_pBitmap, pBitmap);
}

int CDC::SetBkMode(int nBkMode) {
    return m_pImpl->setBkMode(nBkMode);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return m_pImpl->setTextColor(crColor);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    // GetLength counts bytes, not characters, so the count passed on is larger than the number of
    // characters in multibyte text.
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return m_pImpl->drawText(lpszString, nCount, *lpRect, nFormat);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    // A null or not yet created brush draws nothing, and the caller is not told.
    if (pBrush && pBrush->IsCreated()) {
        m_pImpl->fillRect(*lpRect, *pBrush->GetImpl());
    }
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return m_pImpl->roundRect(x1, y1, x2, y2, x3, y3) ? TRUE : FALSE;
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

CPoint CDC::MoveTo(int x, int y) {
    const POINT previous = m_pImpl->moveTo(x, y);
    return CPoint(previous.x, previous.y);
}

BOOL CDC::LineTo(int x, int y) {
    return m_pImpl->lineTo(x, y) ? TRUE : FALSE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    return m_pImpl->setPixel(x, y, crColor);
}

COLORREF CDC::GetPixel(int x, int y) const {
    return m_pImpl->getPixel(x, y);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    // Plain copying is the one raster operation carried out; any other code returns FALSE with the
    // target untouched.
    if (dwRop != SRCCOPY || !pSrcDC) {
        return FALSE;
    }
    return m_pImpl->bitBlt(x, y, nWidth, nHeight, *pSrcDC->m_pImpl, xSrc, ySrc) ? TRUE : FALSE;
}

CPaintDC::CPaintDC(CWnd* pWnd) {
    AfxTrace("paint-begin");
    // beginPaint comes first because its result decides whether the background needs erasing. The
    // erase message carries this same context, so its handler draws before the code that
    // constructed the context goes on to paint.
    const bool erase = m_pImpl->beginPaint(pWnd->GetPlatformWindow());
    if (erase && pWnd->HasWindow()) {
        AfxMessage msg;
        msg.message = WM_ERASEBKGND;
        msg.pDC = this;
        pWnd->SendMessage(msg);
    }
}

CPaintDC::~CPaintDC() {
    // The paint ends here, while the base class still holds m_pImpl.
    m_pImpl->endPaint();
    AfxTrace("paint-end");
}

CClientDC::CClientDC(CWnd* pWnd) {
    m_pImpl->openOnWindow(pWnd->GetPlatformWindow());
}

CClientDC::~CClientDC() {
    m_pImpl->closeClient();
}
