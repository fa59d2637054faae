// A drawing context on Windows: its target DIB and clip, and every drawing call with GDI's
// geometry, in view pixels on the DIB's device grid.
#pragma once

#include "room/DrawingTarget.h"
#include "win32/Dib.h"
#include "win32/GdiImpl.h"
#include "win32/Win32Window.h"

#include <memory>
#include <optional>

// What each call does is said by AfxDrawingContext.
class AfxDcImpl : public AfxDrawingTarget<AfxWin32Window, AfxDib> {
public:
    int drawText(std::string_view text, const RECT& rect, const AfxTextStyle& style) override;
    void fillRect(const RECT& rect, COLORREF colour) override;
    bool roundRect(const RECT& rect, int cornerWidth, int cornerHeight, const AfxStroke& outline,
                   COLORREF face) override;
    bool line(POINT from, POINT to, const AfxStroke& stroke) override;
    COLORREF setPixel(int x, int y, COLORREF colour) override;
    COLORREF getPixel(int x, int y) const override;
    bool bitBlt(int x, int y, int width, int height, const AfxDrawingContext& source, int xSource,
                int ySource) override;

protected:
    // A paint is clipped to the rectangle that holds its region.
    void clipToPaint(const AfxRegion& region) override { m_clip = region.bounds(); }

private:
    // The grid of the pixels drawn on: a window's surface's, or view pixels for a bitmap.
    AfxDeviceGrid grid() const;
    // The part of a rectangle of the DIB's pixels that drawing may change: on the DIB and inside
    // the clip.
    RECT writable(const AfxDib& dib, const RECT& onDib) const;
    // Fills a rectangle of the DIB's pixels, as far as it is writable.
    void fillOnDib(AfxDib& dib, const RECT& onDib, COLORREF colour) const;
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const RECT& rect) const;

    std::optional<RECT> m_clip;
};
