// Drawing contexts on Windows, with GDI's geometry: half-open rectangles, lines without their
// last point, exact pixels, aliased shapes, and text set by GDI itself. Everything but text is
// written into the DIB's pixels, the same pixels the other rooms draw; what is drawn on a
// window's surface reaches the screen at the next present.
#include "win32/DcImpl.h"

#include "room/LineShape.h"
#include "room/RoundRectShape.h"

#include <algorithm>
#include <cstring>

namespace {

AfxNativeAlign alignOf(AfxTextAcross across) {
    return across == AfxTextAcross::Centre  ? AfxNativeAlign::Centre
           : across == AfxTextAcross::Right ? AfxNativeAlign::End
                                            : AfxNativeAlign::Start;
}

AfxNativeAlign alignOf(AfxTextDown down) {
    return down == AfxTextDown::Centre   ? AfxNativeAlign::Centre
           : down == AfxTextDown::Bottom ? AfxNativeAlign::End
                                         : AfxNativeAlign::Start;
}

} // namespace

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

RECT AfxDcImpl::writable(const AfxDib& dib, const RECT& rect) const {
    const RECT onDib = AfxIntersectRects(rect, RECT{0, 0, dib.width(), dib.height()});
    return m_clip ? AfxIntersectRects(onDib, *m_clip) : onDib;
}

void AfxDcImpl::noteDrawn(const RECT& rect) const {
    if (AfxWin32Window* roomWindow = window()) {
        roomWindow->noteDrawn(m_clip ? AfxIntersectRects(*m_clip, rect) : rect);
    }
}

int AfxDcImpl::drawText(std::string_view text, const RECT& rect, const AfxTextStyle& style) {
    const AfxNativeFont& font = style.font ? style.font->font : AfxDefaultNativeFont();
    AfxNativeTextStyle native;
    native.colour = style.colour;
    native.background = style.background;
    native.across = alignOf(style.across);
    native.down = alignOf(style.down);
    native.singleLine = style.singleLine;
    native.clipped = style.clipped;
    AfxDib* dib = target();
    const AfxDibBox box{rect.left, rect.top, rect.right, rect.bottom};
    std::optional<AfxDibBox> clip;
    if (m_clip) {
        clip = AfxDibBox{m_clip->left, m_clip->top, m_clip->right, m_clip->bottom};
    }
    const AfxNativeTextExtent extent =
        AfxDrawNativeText(dib, font, text, box, clip ? &*clip : nullptr, native);
    if (dib) {
        // Text that may stand outside its box can have changed any pixel.
        noteDrawn(style.clipped ? rect : RECT{0, 0, dib->width(), dib->height()});
    }
    return extent.height;
}

void AfxDcImpl::fillRect(const RECT& rect, COLORREF colour) {
    AfxDib* dib = target();
    if (!dib) {
        return;
    }
    const RECT area = writable(*dib, rect);
    const std::uint32_t pixel = AfxDibPixel(colour);
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(dib->row(y) + area.left, dib->row(y) + area.right, pixel);
    }
    noteDrawn(rect);
}

bool AfxDcImpl::roundRect(const RECT& rect, int cornerWidth, int cornerHeight,
                          const AfxStroke& outline, COLORREF face) {
    if (!target()) {
        return false;
    }
    for (const AfxRoundRectRow& row :
         AfxRoundRectRows(rect, cornerWidth, cornerHeight, outline.width)) {
        fillRect(RECT{row.leftOutline.from, row.y, row.leftOutline.to, row.y + 1}, outline.colour);
        fillRect(RECT{row.face.from, row.y, row.face.to, row.y + 1}, face);
        fillRect(RECT{row.rightOutline.from, row.y, row.rightOutline.to, row.y + 1},
                 outline.colour);
    }
    return true;
}

bool AfxDcImpl::line(POINT from, POINT to, const AfxStroke& stroke) {
    AfxDib* dib = target();
    if (!dib) {
        return false;
    }
    const RECT box = writable(*dib, AfxStrokeBounds(from, to, stroke.width));
    const std::uint32_t pixel = AfxDibPixel(stroke.colour);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (AfxStrokeCovers(x, y, from, to, stroke.width)) {
                dib->row(y)[x] = pixel;
            }
        }
    }
    noteDrawn(box);
    return true;
}

COLORREF AfxDcImpl::setPixel(int x, int y, COLORREF colour) {
    AfxDib* dib = target();
    const RECT pixel{x, y, x + 1, y + 1};
    if (!dib || AfxIsRectEmpty(writable(*dib, pixel))) {
        return static_cast<COLORREF>(-1);
    }
    dib->row(y)[x] = AfxDibPixel(colour);
    noteDrawn(pixel);
    return colour;
}

COLORREF AfxDcImpl::getPixel(int x, int y) const {
    const AfxDib* dib = target();
    if (!dib || x < 0 || y < 0 || x >= dib->width() || y >= dib->height()) {
        return static_cast<COLORREF>(-1);
    }
    return AfxDibColour(dib->row(y)[x]) & 0x00FFFFFFu;
}

bool AfxDcImpl::bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                       int xSource, int ySource) {
    const AfxDib* from = static_cast<const AfxDcImpl&>(source).target();
    AfxDib* dib = target();
    if (!from || !dib) {
        return false;
    }
    // Only where the source has pixels.
    const RECT sourceArea{x - xSource, y - ySource, x - xSource + from->width(),
                          y - ySource + from->height()};
    const RECT area =
        writable(*dib, AfxIntersectRects(RECT{x, y, x + width, y + height}, sourceArea));
    for (int row = area.top; row < area.bottom; ++row) {
        const std::uint32_t* in = from->row(row - y + ySource) + (area.left - x + xSource);
        std::memmove(dib->row(row) + area.left, in,
                     static_cast<std::size_t>(area.right - area.left) * sizeof(std::uint32_t));
    }
    noteDrawn(RECT{x, y, x + width, y + height});
    return true;
}
