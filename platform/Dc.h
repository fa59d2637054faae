// Drawing contexts: the paint context of a repaint, a context on a window's whole client area,
// and memory contexts holding a bitmap. Everything drawn is on the screen at once.
#pragma once

#include "CString.h"
#include "Gdi.h"
#include "Rect.h"

#include <memory>

class CWnd;
// The window system's side of a context: its surface, its clip and the drawing calls
// (room/DrawingContext.h).
class AfxDrawingContext;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory context compatible with another; a bitmap selected into it is its
    // surface.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // Each returns the object of the same kind that was selected before.
    CFont* SelectObject(CFont* pFont);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);

    int SetBkMode(int nBkMode);
    COLORREF SetTextColor(COLORREF crColor);

    // Writes one line of text in the rectangle by DT_ flags: across by DT_CENTER or DT_RIGHT,
    // down by DT_VCENTER or DT_BOTTOM with DT_SINGLELINE, clipped to it without DT_NOCLIP.
    // Returns the height of the text.
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);

    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Outline with the selected pen, face with the selected brush; right and bottom exclusive.
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);
    CPoint MoveTo(int x, int y);
    // Draws with the selected pen from the current position, leaving out the end point.
    BOOL LineTo(int x, int y);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);

protected:
    std::unique_ptr<AfxDrawingContext> m_pImpl;

private:
    // What a fresh context has selected: a 1-px black pen, a white brush, the default font and,
    // for a memory context, a 1 × 1 bitmap.
    CPen m_defaultPen;
    CBrush m_defaultBrush;
    CFont m_defaultFont;
    CBitmap m_defaultBitmap;
    CPen* m_pPen = &m_defaultPen;
    CBrush* m_pBrush = &m_defaultBrush;
    CFont* m_pFont = &m_defaultFont;
    CBitmap* m_pBitmap = &m_defaultBitmap;
    // What the context draws with: copies of the selected objects' descriptions, so that deleting
    // a selected object does not change what it draws, and the text modes.
    AfxGdiImpl m_pen;
    AfxGdiImpl m_brush;
    AfxGdiImpl m_font;
    int m_nBkMode = OPAQUE;
    COLORREF m_crTextColor = RGB(0, 0, 0);
    // What opaque text is set on.
    COLORREF m_crBkColor = RGB(255, 255, 255);
    // Where the next line starts.
    CPoint m_ptCurrent;
};

// Opens a repaint: has the window erase its invalid region (WM_ERASEBKGND) when the
// invalidation asked for it, clips drawing to that region, and marks the window painted on close.
// Inside a paint, what is drawn reaches the screen at every pause of an animation and when the
// paint ends.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
};

// A context on a window's whole client area, not confined to any invalid region. Closed outside
// any paint, it shows its drawing at once.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
};
