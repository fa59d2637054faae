// Drawing contexts: memory contexts, the selected objects and text modes, the drawing calls with
// what each draws with, and the contexts of a repaint and of a window's client area.
#include "Dc.h"

#include "System.h"
#include "Wnd.h"
#include "room/DrawingContext.h"
#include "room/Trace.h"

#include <string_view>
#include <utility>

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

// Where DT_ flags set a text. DT_CENTER wins over DT_RIGHT and DT_VCENTER over DT_BOTTOM, and
// a text is set lower than the top only on a single line.
AfxTextStyle textLayout(UINT nFormat) {
    AfxTextStyle style;
    style.across = (nFormat & DT_CENTER)  ? AfxTextAcross::Centre
                   : (nFormat & DT_RIGHT) ? AfxTextAcross::Right
                                          : AfxTextAcross::Left;
    style.singleLine = (nFormat & DT_SINGLELINE) != 0;
    if (style.singleLine) {
        style.down = (nFormat & DT_VCENTER)  ? AfxTextDown::Centre
                     : (nFormat & DT_BOTTOM) ? AfxTextDown::Bottom
                                             : AfxTextDown::Top;
    }
    style.clipped = (nFormat & DT_NOCLIP) == 0;
    return style;
}

// The line a pen's description draws.
AfxStroke strokeOf(const AfxGdiImpl& pen) {
    return AfxStroke{pen.color, pen.penWidth};
}

// What a memory context draws on while it has no bitmap with pixels.
std::shared_ptr<const AfxRoomBitmap> whitePixel() {
    return AfxCreateRoomBitmap(1, 1, RGB(255, 255, 255));
}

} // namespace

CDC::CDC() : m_pImpl(AfxCreateDrawingContext()) {
    m_defaultPen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_defaultBrush.CreateSolidBrush(RGB(255, 255, 255));
    m_defaultFont.CreatePointFont(kAfxSystemFontTenthsOfPoint, kAfxSystemFontFace);
    m_pen = *m_defaultPen.GetImpl();
    m_brush = *m_defaultBrush.GetImpl();
    m_font = *m_defaultFont.GetImpl();
}

CDC::~CDC() = default;

BOOL CDC::CreateCompatibleDC(CDC*) {
    m_pImpl->makeMemory(*whitePixel());
    m_pBitmap = &m_defaultBitmap;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    return m_pImpl->release() ? TRUE : FALSE;
}

CFont* CDC::SelectObject(CFont* pFont) {
    if (pFont) {
        m_font = *pFont->GetImpl();
    }
    return select(m_pFont, pFont);
}

CPen* CDC::SelectObject(CPen* pPen) {
    if (pPen) {
        m_pen = *pPen->GetImpl();
    }
    return select(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    if (pBrush) {
        m_brush = *pBrush->GetImpl();
    }
    return select(m_pBrush, pBrush);
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    // Only a memory context takes a bitmap; it becomes the surface the context draws on.
    if (!m_pImpl->isMemory() || !pBitmap) {
        return nullptr;
    }
    const std::shared_ptr<const AfxRoomBitmap>& pixels = pBitmap->GetImpl()->bitmap;
    m_pImpl->useBitmap(pixels ? *pixels : *whitePixel());
    return select(m_pBitmap, pBitmap);
}

int CDC::SetBkMode(int nBkMode) {
    return std::exchange(m_nBkMode, nBkMode);
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return std::exchange(m_crTextColor, crColor);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    // GetLength counts bytes, not characters, so the count passed on is larger than the number of
    // characters in multibyte text.
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    // A negative count takes the text up to its end.
    const std::string_view text =
        nCount < 0 ? std::string_view(lpszString) : std::string_view(lpszString, nCount);
    AfxTextStyle style = textLayout(nFormat);
    style.font = m_font.font.get();
    style.colour = m_crTextColor;
    if (m_nBkMode == OPAQUE) {
        style.background = m_crBkColor;
    }
    return m_pImpl->drawText(text, *lpRect, style);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (pBrush && pBrush->IsCreated()) {
        m_pImpl->fillRect(*lpRect, pBrush->GetImpl()->color);
    }
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    const RECT rect{x1, y1, x2, y2};
    return m_pImpl->roundRect(rect, x3, y3, strokeOf(m_pen), m_brush.color) ? TRUE : FALSE;
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

CPoint CDC::MoveTo(int x, int y) {
    return std::exchange(m_ptCurrent, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
    const CPoint from = std::exchange(m_ptCurrent, CPoint(x, y));
    return m_pImpl->line(from, m_ptCurrent, strokeOf(m_pen)) ? TRUE : FALSE;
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
