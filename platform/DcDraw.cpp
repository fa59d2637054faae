// The drawing calls of a context, with the original's geometry: half-open rectangles, lines
// without their last point, exact pixels, aliased shapes and text.
#include "Dc.h"

#include "qt/DcImpl.h"
#include "qt/Raster.h"

#include <QFontMetrics>

namespace {

// RECT leaves out its right and bottom edges while QRect is built from a size, so the differences
// carry over unchanged: {10, 20, 110, 50} becomes 100 by 30 at (10, 20), with 109 as its last
// column.
QRect toQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

constexpr UINT kDtRight = 0x0002;
constexpr UINT kDtBottom = 0x0008;

// Qt's alignment for DT_ flags. Vertical placement other than the top needs DT_SINGLELINE.
int textFlags(UINT format) {
    // Centre is tested before right, so a format holding both bits is centred.
    int flags = (format & DT_CENTER)  ? Qt::AlignHCenter
                : (format & kDtRight) ? Qt::AlignRight
                                      : Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & kDtBottom) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_NOCLIP) {
        flags |= Qt::TextDontClip;
    }
    return flags;
}

} // namespace

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

// Measures before drawing, so the height comes back even for a context without a surface, which
// draws nothing.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    // A count is in bytes of UTF-8; a negative one takes the string up to its terminating null.
    const QString text = QString::fromUtf8(lpszString, nCount < 0 ? -1 : nCount);
    const QFont& font = m_pImpl->fontDesc.font;
    const int flags = textFlags(nFormat);
    const QRect box = toQRect(*lpRect);
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, text);
    if (!m_pImpl->target()) {
        return needed.height();
    }
    QPainter painter;
    // Unclipped text can spill out of its box. Text 130 wide centred in a box 100 wide sticks out
    // 15 on both sides, and the union reports that spill as drawn too.
    const QRect limit = (nFormat & DT_NOCLIP) ? needed.united(box) : box;
    m_pImpl->beginPainter(painter, (nFormat & DT_NOCLIP) ? nullptr : &box);
    // An opaque background covers only the measured text, not the whole box, and has to go down
    // before the glyphs.
    if (m_pImpl->bkMode == OPAQUE) {
        painter.fillRect(needed, AfxColor(m_pImpl->bkColor));
    }
    painter.setFont(font);
    painter.setPen(AfxColor(m_pImpl->textColor));
    painter.drawText(box, flags, text);
    painter.end();
    m_pImpl->noteDrawn(limit);
    return needed.height();
}

// Uses the brush passed in and leaves the selected one alone. A null brush, or one without a
// created object, draws nothing.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    if (!m_pImpl->target() || !pBrush || !pBrush->IsCreated()) {
        return;
    }
    const QRect box = toQRect(*lpRect);
    QPainter painter;
    m_pImpl->beginPainter(painter);
    painter.fillRect(box, AfxColor(pBrush->GetImpl()->color));
    painter.end();
    m_pImpl->noteDrawn(box);
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    QImage* image = m_pImpl->target();
    if (!image) {
        return FALSE;
    }
    AfxRoundRectStyle style;
    style.outline = AfxColor(m_pImpl->penDesc.color);
    style.outlineWidth = m_pImpl->penDesc.penWidth;
    style.face = AfxColor(m_pImpl->brushDesc.color);
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    // This works on the image directly, without a QPainter, so the clip has to be handed over
    // explicitly.
    AfxRasterRoundRect(*image, m_pImpl->clip, box, x3, y3, style);
    m_pImpl->noteDrawn(box);
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point) {
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

// The position is shared with LineTo, which starts from it and moves it on.
CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous(m_pImpl->position.x(), m_pImpl->position.y());
    m_pImpl->position = QPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    const QPoint from = m_pImpl->position;
    const QPoint to(x, y);
    // The position advances even when there is no surface to draw on. After MoveTo(0, 0),
    // LineTo(10, 0) and LineTo(10, 10), the second line starts at (10, 0), the point the first
    // left out.
    m_pImpl->position = to;
    if (!m_pImpl->target()) {
        return FALSE;
    }
    // Flat ends on whole-pixel points cover the line from its first point up to, not including,
    // its last, and stay width/2 either side of it.
    QPen pen(AfxColor(m_pImpl->penDesc.color));
    pen.setWidth(m_pImpl->penDesc.penWidth);
    // Qt's default square cap would extend the line by half its width and cover the end point.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    QPainter painter;
    m_pImpl->beginPainter(painter);
    painter.setPen(pen);
    painter.drawLine(from, to);
    painter.end();
    const int w = m_pImpl->penDesc.penWidth;
    // Lines may run leftwards or upwards, hence normalized(). The margin of a full pen width more
    // than covers the half width on either side.
    m_pImpl->noteDrawn(QRect(from, to).normalized().adjusted(-w, -w, w, w));
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    // The only guard before target() is dereferenced, so mayDraw must refuse when there is no
    // surface. The failure value has all bits set, which no RGB() colour has.
    if (!m_pImpl->mayDraw(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    m_pImpl->target()->setPixel(x, y, AfxColor(crColor).rgb());
    m_pImpl->noteDrawn(QRect(x, y, 1, 1));
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const {
    const QImage* image = m_pImpl->target();
    // Reading is bounded by the image alone, not by the clip.
    if (!image || !image->rect().contains(x, y)) {
        return static_cast<COLORREF>(-1);
    }
    const QRgb rgb = image->pixel(x, y);
    // The two formats order the channels differently: opaque red is 0xFFFF0000 as a QRgb and
    // 0x000000FF as a COLORREF. Alpha is dropped.
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    const QImage* source = pSrcDC ? pSrcDC->GetImpl()->target() : nullptr;
    // Plain copying is the sole raster operation supported; another code fails without drawing.
    if (dwRop != SRCCOPY || !source || !m_pImpl->target()) {
        return FALSE;
    }
    const QRect box(x, y, nWidth, nHeight);
    QPainter painter;
    m_pImpl->beginPainter(painter);
    // Source mode replaces the destination pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft(), *source, QRect(xSrc, ySrc, nWidth, nHeight));
    painter.end();
    m_pImpl->noteDrawn(box);
    return TRUE;
}
