// Drawing contexts in the page, with GDI's geometry: half-open rectangles, lines without their
// last point, exact pixels, aliased shapes and text. What is drawn on a window's surface
// reaches the canvas at the next present.
#include "web/DcImpl.h"

#include "room/LineShape.h"
#include "room/RoundRectShape.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

// Each drawing call fetches the target surface, changes its pixels within the optional clip, and
// then passes the touched rectangle to noteDrawn so that the window can show it. Without a target,
// the calls that report failure return false or -1, fillRect does nothing, and drawText still
// returns the height of the text.
std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

// Cuts the rectangle to the clip, so callers may pass their whole area. Nothing is recorded when
// the context has no window.
void AfxDcImpl::noteDrawn(const RECT& rect) const {
    if (AfxWebWindow* webWindow = window()) {
        webWindow->noteDrawn(m_clip ? AfxIntersectRects(*m_clip, rect) : rect);
    }
}

// Measures and places the text before asking for the target, so the height is returned even when
// nothing can be drawn.
int AfxDcImpl::drawText(std::string_view string, const RECT& rect, const AfxTextStyle& style) {
    const std::string text(string);
    const int size = AfxFontPixelSize(style.font);
    const double width = zk_text_width(text.c_str(), size);
    const int ascent = zk_font_ascent(size);
    const int height = ascent + zk_font_descent(size);
    const double boxWidth = rect.right - rect.left;
    const int boxHeight = rect.bottom - rect.top;
    double x = rect.left;
    if (style.across == AfxTextAcross::Centre) {
        // Text wider than the box sticks out equally on both sides: a box from 10 to 50 and a
        // width of 60 give 10 + (40 - 60) / 2 = 0.
        x = rect.left + (boxWidth - width) / 2;
    } else if (style.across == AfxTextAcross::Right) {
        x = rect.right - width;
    }
    int top = rect.top;
    if (style.down == AfxTextDown::Centre) {
        top = rect.top + (boxHeight - height) / 2;
    } else if (style.down == AfxTextDown::Bottom) {
        top = rect.bottom - height;
    }
    AfxSurface* surface = target();
    if (!surface) {
        return height;
    }
    const int left = static_cast<int>(std::floor(x));
    // Rounds outwards to whole pixels, since x may be fractional: x = 10.5 and a width of 20.2
    // give columns 10 up to 31.
    const RECT needed{left, top, static_cast<int>(std::ceil(x + width)), top + height};
    RECT limit = style.clipped ? rect : surface->bounds();
    if (m_clip) {
        limit = AfxIntersectRects(limit, *m_clip);
    }
    // The page writes straight into the pixel memory, so the limit must stay inside the surface
    // even when rect or the clip reaches beyond it.
    limit = AfxIntersectRects(limit, surface->bounds());
    if (style.background) {
        surface->fill(needed, *style.background, limit);
    }
    if (!AfxIsRectEmpty(limit)) {
        zk_draw_text(const_cast<std::uint32_t*>(surface->data()), surface->width(),
                     surface->height(), limit.left, limit.top, limit.right, limit.bottom,
                     text.c_str(), size, x, top + ascent, style.colour);
    }
    // Unclipped text can overflow rect, so both areas are united before the limit cuts them.
    noteDrawn(AfxIntersectRects(AfxUniteRects(needed, rect), limit));
    return height;
}

void AfxDcImpl::fillRect(const RECT& rect, COLORREF colour) {
    if (AfxSurface* surface = target()) {
        surface->fill(rect, colour, m_clip);
        noteDrawn(rect);
    }
}

bool AfxDcImpl::roundRect(const RECT& rect, int cornerWidth, int cornerHeight,
                          const AfxStroke& outline, COLORREF face) {
    AfxSurface* surface = target();
    if (!surface) {
        return false;
    }
    for (const AfxRoundRectRow& row :
         AfxRoundRectRows(rect, cornerWidth, cornerHeight, outline.width)) {
        // Spans are half-open, and each fill is one pixel high.
        auto fill = [&](AfxSpan span, COLORREF colour) {
            surface->fill(RECT{span.from, row.y, span.to, row.y + 1}, colour, m_clip);
        };
        fill(row.leftOutline, outline.colour);
        fill(row.face, face);
        fill(row.rightOutline, outline.colour);
    }
    noteDrawn(rect);
    return true;
}

bool AfxDcImpl::line(POINT from, POINT to, const AfxStroke& stroke) {
    AfxSurface* surface = target();
    if (!surface) {
        return false;
    }
    // A line covers the pixels within half the pen's width of it, from its first point up to,
    // not including, its last.
    const int w = stroke.width;
    // Cutting the box to the surface first keeps the setPixel calls below within its bounds.
    const RECT box = AfxIntersectRects(AfxStrokeBounds(from, to, w), surface->bounds());
    for (int py = box.top; py < box.bottom; ++py) {
        for (int px = box.left; px < box.right; ++px) {
            // Tests the pixel as a one-by-one rectangle: with a clip ending at 20, column 19 is
            // drawn and column 20 is skipped.
            if (m_clip &&
                AfxIsRectEmpty(AfxIntersectRects(*m_clip, RECT{px, py, px + 1, py + 1}))) {
                continue;
            }
            if (AfxStrokeCovers(px, py, from, to, w)) {
                surface->setPixel(px, py, stroke.colour);
            }
        }
    }
    noteDrawn(box);
    return true;
}

COLORREF AfxDcImpl::setPixel(int x, int y, COLORREF colour) {
    AfxSurface* surface = target();
    const RECT pixel{x, y, x + 1, y + 1};
    // The null test must come first, because the next one reads the surface's bounds. A refused
    // pixel is not recorded as drawn.
    if (!surface || AfxIsRectEmpty(AfxIntersectRects(pixel, surface->bounds())) ||
        (m_clip && AfxIsRectEmpty(AfxIntersectRects(pixel, *m_clip)))) {
        return static_cast<COLORREF>(-1);
    }
    surface->setPixel(x, y, colour);
    noteDrawn(pixel);
    return colour;
}

COLORREF AfxDcImpl::getPixel(int x, int y) const {
    const AfxSurface* surface = target();
    return surface ? surface->pixel(x, y) : static_cast<COLORREF>(-1);
}

bool AfxDcImpl::bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                       int xSource, int ySource) {
    // The cast is unchecked, so source must be an AfxDcImpl. Only the destination's clip applies
    // to the copy.
    const AfxSurface* from = static_cast<const AfxDcImpl&>(source).target();
    AfxSurface* surface = target();
    if (!from || !surface) {
        return false;
    }
    surface->copy(x, y, width, height, *from, xSource, ySource, m_clip);
    noteDrawn(RECT{x, y, x + width, y + height});
    return true;
}
