// A drawing context in the page: its target surface and clip, and every drawing call with GDI's
// geometry.
#pragma once

#include "room/DrawingTarget.h"
#include "web/GdiImpl.h"
#include "web/WebWindow.h"

#include <memory>
#include <optional>

// What each call does is said by AfxDrawingContext.
class AfxDcImpl : public AfxDrawingTarget<AfxWebWindow, AfxSurface> {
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
    // The page clips a paint to the rectangle that holds its region.
    void clipToPaint(const AfxRegion& region) override { m_clip = region.bounds(); }

private:
    // Records that pixels in rect changed, for the window to show them.
    void noteDrawn(const RECT& rect) const;

    std::optional<RECT> m_clip;
};
