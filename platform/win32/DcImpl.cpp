// Drawing contexts on Windows, with GDI's geometry: half-open rectangles, lines without their
// last point, exact pixels, aliased shapes, and text set by GDI itself. Everything but text is
// written into the DIB's pixels, the same pixels the other rooms draw; what is drawn on a
// window's surface reaches the screen at the next present. Coordinates are view pixels; on a
// surface of device pixels each view pixel is a whole block, outlines keep one width on every
// side, text is set at the device's size and a bitmap is scaled smoothly.
#include "win32/DcImpl.h"

#include "room/LineShape.h"
#include "room/RoundRectShape.h"
#include "win32/DibScaling.h"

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

AfxDibBox boxOf(const RECT& r) {
    return AfxDibBox{r.left, r.top, r.right, r.bottom};
}

} // namespace

std::unique_ptr<AfxDrawingContext> AfxCreateDrawingContext() {
    return std::make_unique<AfxDcImpl>();
}

AfxDeviceGrid AfxDcImpl::grid() const {
    const AfxWin32Window* roomWindow = window();
    return roomWindow ? roomWindow->surfaceGrid() : AfxDeviceGrid();
}

RECT AfxDcImpl::writable(const AfxDib& dib, const RECT& onDib) const {
    const RECT inside = AfxIntersectRects(onDib, RECT{0, 0, dib.width(), dib.height()});
    return m_clip ? AfxIntersectRects(inside, grid().map(*m_clip)) : inside;
}

void AfxDcImpl::fillOnDib(AfxDib& dib, const RECT& onDib, COLORREF colour) const {
    const RECT area = writable(dib, onDib);
    const std::uint32_t pixel = AfxDibPixel(colour);
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill(dib.row(y) + area.left, dib.row(y) + area.right, pixel);
    }
}

void AfxDcImpl::noteDrawn(const RECT& rect) const {
    if (AfxWin32Window* roomWindow = window()) {
        roomWindow->noteDrawn(m_clip ? AfxIntersectRects(*m_clip, rect) : rect);
    }
}

int AfxDcImpl::drawText(std::string_view text, const RECT& rect, const AfxTextStyle& style) {
    const AfxRoomFont& font = style.font ? *style.font : AfxDefaultRoomFont();
    AfxNativeTextStyle native;
    native.colour = style.colour;
    native.background = style.background;
    native.across = alignOf(style.across);
    native.down = alignOf(style.down);
    native.singleLine = style.singleLine;
    native.clipped = style.clipped;
    AfxDib* dib = target();
    const AfxDeviceGrid onGrid = grid();
    // The layout takes the height the text needs in view pixels, as the font has it at its own
    // size; the glyphs are the font's at the device's size, in the box's device pixels.
    const AfxDibBox clip = m_clip ? boxOf(onGrid.map(*m_clip)) : AfxDibBox{};
    const AfxNativeTextExtent extent =
        AfxDrawNativeText(onGrid.isViewPixels() ? dib : nullptr, font.font, text, boxOf(rect),
                          m_clip ? &clip : nullptr, native);
    if (dib && !onGrid.isViewPixels()) {
        AfxDrawNativeText(dib, font.onGrid(onGrid), text, boxOf(onGrid.map(rect)),
                          m_clip ? &clip : nullptr, native);
    }
    if (dib) {
        // Text that may stand outside its box can have changed any pixel.
        noteDrawn(style.clipped ? rect
                                : RECT{0, 0, onGrid.viewEdge(dib->width()),
                                       onGrid.viewEdge(dib->height())});
    }
    return extent.height;
}

void AfxDcImpl::fillRect(const RECT& rect, COLORREF colour) {
    if (AfxDib* dib = target()) {
        fillOnDib(*dib, grid().map(rect), colour);
        noteDrawn(rect);
    }
}

bool AfxDcImpl::roundRect(const RECT& rect, int cornerWidth, int cornerHeight,
                          const AfxStroke& outline, COLORREF face) {
    AfxDib* dib = target();
    if (!dib) {
        return false;
    }
    // The shape is drawn on the DIB's own pixels, so that its outline is one whole number of them
    // wide on every side.
    const AfxDeviceGrid onGrid = grid();
    for (const AfxRoundRectRow& row :
         AfxRoundRectRows(onGrid.map(rect), onGrid.length(cornerWidth),
                          onGrid.length(cornerHeight), onGrid.length(outline.width))) {
        fillOnDib(*dib, RECT{row.leftOutline.from, row.y, row.leftOutline.to, row.y + 1},
                  outline.colour);
        fillOnDib(*dib, RECT{row.face.from, row.y, row.face.to, row.y + 1}, face);
        fillOnDib(*dib, RECT{row.rightOutline.from, row.y, row.rightOutline.to, row.y + 1},
                  outline.colour);
    }
    noteDrawn(rect);
    return true;
}

bool AfxDcImpl::line(POINT from, POINT to, const AfxStroke& stroke) {
    AfxDib* dib = target();
    if (!dib) {
        return false;
    }
    // The line's ends on the device grid, and its width in device pixels.
    const AfxDeviceGrid onGrid = grid();
    const POINT start{onGrid.edge(from.x), onGrid.edge(from.y)};
    const POINT end{onGrid.edge(to.x), onGrid.edge(to.y)};
    const int width = onGrid.length(stroke.width);
    const RECT box = writable(*dib, AfxStrokeBounds(start, end, width));
    const std::uint32_t pixel = AfxDibPixel(stroke.colour);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (AfxStrokeCovers(x, y, start, end, width)) {
                dib->row(y)[x] = pixel;
            }
        }
    }
    noteDrawn(AfxStrokeBounds(from, to, stroke.width));
    return true;
}

COLORREF AfxDcImpl::setPixel(int x, int y, COLORREF colour) {
    AfxDib* dib = target();
    const RECT pixel{x, y, x + 1, y + 1};
    // The whole block of the view pixel, so that the pixel looks as large as a fill's.
    const RECT block = grid().map(pixel);
    if (!dib || AfxIsRectEmpty(writable(*dib, block))) {
        return static_cast<COLORREF>(-1);
    }
    fillOnDib(*dib, block, colour);
    noteDrawn(pixel);
    return colour;
}

COLORREF AfxDcImpl::getPixel(int x, int y) const {
    const AfxDib* dib = target();
    const AfxDeviceGrid onGrid = grid();
    const int column = onGrid.edge(x), row = onGrid.edge(y);
    if (!dib || x < 0 || y < 0 || column >= dib->width() || row >= dib->height()) {
        return static_cast<COLORREF>(-1);
    }
    return AfxDibColour(dib->row(row)[column]) & 0x00FFFFFFu;
}

bool AfxDcImpl::bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source,
                       int xSource, int ySource) {
    const AfxDcImpl& sourceContext = static_cast<const AfxDcImpl&>(source);
    const AfxDib* from = sourceContext.target();
    AfxDib* dib = target();
    if (!from || !dib) {
        return false;
    }
    const RECT box{x, y, x + width, y + height};
    const RECT to = grid().map(box);
    const RECT part = sourceContext.grid().map(RECT{xSource, ySource, xSource + width,
                                                    ySource + height});
    if (to.right - to.left == part.right - part.left &&
        to.bottom - to.top == part.bottom - part.top) {
        // Only where the source has pixels.
        const RECT sourceArea{to.left - part.left, to.top - part.top,
                              to.left - part.left + from->width(), to.top - part.top + from->height()};
        const RECT area = writable(*dib, AfxIntersectRects(to, sourceArea));
        for (int row = area.top; row < area.bottom; ++row) {
            const std::uint32_t* in =
                from->row(row - to.top + part.top) + (area.left - to.left + part.left);
            std::memmove(dib->row(row) + area.left, in,
                         static_cast<std::size_t>(area.right - area.left) * sizeof(std::uint32_t));
        }
    } else {
        // A bitmap's pixels between surfaces of different grids: smoothed, as no block of whole
        // pixels fits.
        AfxScaleDib(*from, boxOf(part), *dib, boxOf(to), boxOf(writable(*dib, to)));
    }
    noteDrawn(box);
    return true;
}
